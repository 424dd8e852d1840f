#include "soak_figures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace tirvanel::test {

qint64 residentKiB(qint64 pid) {
    QFile status(u"/proc/%1/status"_qs.arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

double slope(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    if (x.size() < 2) {
        return 0;
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double denominator = n * sxx - sx * sx;
    return denominator == 0 ? 0 : (n * sxy - sx * sy) / denominator;
}

void prefillTesterLog(const QString& iniPath, int count) {
    QJsonArray events;
    for (int i = 0; i < count; ++i) {
        const QJsonObject event{{u"t"_qs, u"2025-06-10T10:00:00.000Z"_qs},
                                {u"s"_qs, u"prefill"_qs},
                                {u"e"_qs, u"prefill"_qs},
                                {u"p"_qs, u"bereishis-5752/01"_qs},
                                {u"q"_qs, i % 12},
                                {u"word"_qs, u"\u05D3\u05E2\u05E8"_qs},
                                {u"key"_qs, u"\u05D3\u05E2\u05E8|\u05D4\u05F3"_qs},
                                {u"ok"_qs, true},
                                {u"ms"_qs, 1234},
                                {u"streak"_qs, 3},
                                {u"tapped"_qs, false},
                                {u"draft"_qs, false},
                                {u"i"_qs, i}};
        events.append(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
    }
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setValue(u"betaEvents"_qs,
                 QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact)));
    ini.sync();
}

}  // namespace tirvanel::test
