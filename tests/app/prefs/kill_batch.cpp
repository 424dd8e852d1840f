/*
 * Turns one round number into a whole set of preference values, and checks a stored set by
 * deriving the same values again and comparing. The checker needs no copy of what was written: it
 * takes the round from the store and rebuilds the rest with the helpers the writer used. A
 * document, label or history left over from another round therefore shows up as a mismatch. A
 * change to a helper changes both sides alike, so stores written before it may no longer pass.
 */
#include "kill_batch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace tirvanel::prefs_test {

namespace {

constexpr int kDocuments = 3;
constexpr qint64 kListLength = 200;

const QString kRound = QStringLiteral("round");
const QString kEven = QStringLiteral("round.even");
const QString kLabel = QStringLiteral("round.label");
const QString kHistory = QStringLiteral("round.history");

QString documentKey(int document) {
    return QStringLiteral("document.%1").arg(document);
}

qsizetype itemCount(qint64 round) {
    // Round 0 gives 100 items and round 5 gives 150, so the length alone already tells two rounds
    // apart.
    return 100 + 10 * round;
}

QString itemText(int document, qint64 round, qsizetype item) {
    // The comma, quotes and Hebrew letters make each item need care, both inside the JSON and in
    // the file.
    return QStringLiteral("%1, \"%2\" / %3 ייִדיש").arg(document).arg(round).arg(item);
}

QString historyItem(qint64 round) {
    return QStringLiteral("round, %1").arg(round);
}

QString labelText(qint64 round) {
    return QStringLiteral("סבב %1").arg(round);
}

QStringList history(qint64 round) {
    QStringList items;
    // Keeps the last 200 rounds at most: round 250 lists 51 to 250, while round 3 lists 0 to 3
    // because the start is clamped at 0.
    for (qint64 r = std::max<qint64>(0, round - kListLength + 1); r <= round; ++r) {
        items.append(historyItem(r));
    }
    return items;
}

QString documentText(int document, qint64 round) {
    QJsonArray items;
    for (qsizetype i = 0; i < itemCount(round); ++i) {
        items.append(itemText(document, round, i));
    }
    QJsonObject object;
    object[QStringLiteral("document")] = document;
    object[QStringLiteral("round")] = round;
    object[QStringLiteral("count")] = items.size();
    object[QStringLiteral("items")] = items;
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QString> checkDocument(const PreferenceStore& store, int document, qint64 round) {
    const QString key = documentKey(document);
    const std::optional<QString> text = store.string(key);
    if (!text) {
        return key + QStringLiteral(" is missing or not a string");
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        return key + QStringLiteral(" is not a JSON object: ") + error.errorString();
    }
    const QJsonObject object = json.object();
    const QJsonArray items = object[QStringLiteral("items")].toArray();
    // The default of -1 matters for a missing or mistyped field: Qt's own default of 0 would let
    // it pass as document 0 or round 0.
    if (object[QStringLiteral("document")].toInt(-1) != document ||
        object[QStringLiteral("round")].toInteger(-1) != round ||
        object[QStringLiteral("count")].toInteger(-1) != items.size() ||
        items.size() != itemCount(round)) {
        return key + QStringLiteral(" does not belong to round %1").arg(round);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].toString() != itemText(document, round, i)) {
            return key + QStringLiteral(" has a wrong item %1").arg(i);
        }
    }
    return std::nullopt;
}

}  // namespace

void writeBatch(PreferenceStore& store, qint64 round) {
    for (int document = 0; document < kDocuments; ++document) {
        store.setString(documentKey(document), documentText(document, round));
    }
    store.setStringList(kHistory, history(round));
    store.setString(kLabel, labelText(round));
    store.setBoolean(kEven, round % 2 == 0);
    store.setInteger(kRound, round);
}

std::variant<qint64, QString> checkBatch(const PreferenceStore& store) {
    // This key is read first because each later comparison is derived from it.
    const std::optional<qint64> round = store.integer(kRound);
    if (!round) {
        return QStringLiteral("no integer under \"round\" (raw: %1)")
            .arg(store.raw(kRound).value_or(QStringLiteral("missing")));
    }
    // The expected flag is wrapped in an optional, so a missing or mistyped value, which reads as
    // nullopt, fails the same comparison as a wrong one.
    if (store.boolean(kEven) != std::optional<bool>(*round % 2 == 0)) {
        return QStringLiteral("\"round.even\" is not of round %1").arg(*round);
    }
    if (store.string(kLabel) != std::optional<QString>(labelText(*round))) {
        return QStringLiteral("\"round.label\" is not of round %1").arg(*round);
    }
    if (store.stringList(kHistory) != std::optional<QStringList>(history(*round))) {
        return QStringLiteral("\"round.history\" is not of round %1").arg(*round);
    }
    for (int document = 0; document < kDocuments; ++document) {
        if (std::optional<QString> problem = checkDocument(store, document, *round)) {
            return *problem;
        }
    }
    return *round;
}

}  // namespace tirvanel::prefs_test
