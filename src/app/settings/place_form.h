#pragma once

#include "core/calendar/city.h"
#include "core/calendar/custom_place.h"
#include "core/strings/strings.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// The time-zone ids of the system's database that a search matches: every
// word of `search` (a space also matching "_") in the id, case ignored; all
// ids for an empty search. Sorted.
QStringList matchingZones(const QStringList& zones, const QString& search);

// The form of the learner's own place: the fields as typed, what is wrong
// with each, the time zone found by a search, and the defaults that follow
// the zone (the Land of Israel) and that choice (the candle minutes) until the
// learner sets them. Saving stores the place and chooses it.
class PlaceForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString latitude READ latitude WRITE setLatitude NOTIFY changed FINAL)
    Q_PROPERTY(QString longitude READ longitude WRITE setLongitude NOTIFY changed FINAL)
    Q_PROPERTY(QString elevation READ elevation WRITE setElevation NOTIFY changed FINAL)
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY changed FINAL)
    Q_PROPERTY(QString zoneSearch READ zoneSearch WRITE setZoneSearch NOTIFY zonesChanged FINAL)
    Q_PROPERTY(QStringList zones READ zones NOTIFY zonesChanged FINAL)
    Q_PROPERTY(bool inIsrael READ inIsrael WRITE setInIsrael NOTIFY changed FINAL)
    Q_PROPERTY(int candleMinutes READ candleMinutes WRITE setCandleMinutes NOTIFY changed FINAL)
    Q_PROPERTY(int maxCandleMinutes READ maxCandleMinutes CONSTANT FINAL)
    // One line each, in the interface language; empty while the field is
    // empty or right (an empty field only keeps Save off).
    Q_PROPERTY(QString latitudeError READ latitudeError NOTIFY changed FINAL)
    Q_PROPERTY(QString longitudeError READ longitudeError NOTIFY changed FINAL)
    Q_PROPERTY(QString elevationError READ elevationError NOTIFY changed FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)

public:
    explicit PlaceForm(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void attach(AppContext* context);

    QString name() const { return name_; }
    QString latitude() const { return latitude_; }
    QString longitude() const { return longitude_; }
    QString elevation() const { return elevation_; }
    QString timeZone() const { return timeZone_; }
    QString zoneSearch() const { return zoneSearch_; }
    QStringList zones() const { return zones_; }
    bool inIsrael() const { return inIsrael_; }
    int candleMinutes() const { return candleMinutes_; }
    static int maxCandleMinutes() { return kMaxCandleMinutes; }
    QString latitudeError() const;
    QString longitudeError() const;
    QString elevationError() const;
    QString nameError() const;
    bool canSave() const { return place().has_value(); }

    void setName(const QString& name);
    void setLatitude(const QString& text);
    void setLongitude(const QString& text);
    void setElevation(const QString& text);
    // An id the database lacks is not taken.
    void setTimeZone(const QString& zone);
    void setZoneSearch(const QString& search);
    void setInIsrael(bool on);
    void setCandleMinutes(int minutes);

    // The stored place, or an empty form in the machine's zone.
    Q_INVOKABLE void reset();
    // Stores and chooses the place; false (nothing stored) while a field is wrong.
    Q_INVOKABLE bool save();

    // The place as typed, when every field is right.
    std::optional<City> place() const;

signals:
    void changed();
    void zonesChanged();

private:
    S strings() const;

    AppContext* context_ = nullptr;
    QString name_;
    QString latitude_;
    QString longitude_;
    QString elevation_;  // empty for 0
    QString timeZone_;
    QString zoneSearch_;
    QStringList zones_;
    bool inIsrael_ = false;
    int candleMinutes_ = defaultCandleMinutes(false);
    // Until set by hand, these follow the zone and the Israel choice.
    bool israelSet_ = false;
    bool candlesSet_ = false;
};

}  // namespace tirvanel
