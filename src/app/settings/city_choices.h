#pragma once

#include "core/calendar/city.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// "israel" for a city in the Land of Israel, otherwise by its zone: "usa",
// "europe", else "australia".
QString cityRegionOf(const City& city);

// One pill of the city picker.
struct CityChoiceView {
    QString id;
    QString name;  // in the interface language
    bool chosen = false;
};

// One region of the picker: its heading and its cities in table order.
struct CityRegionView {
    QString region;
    QString heading;
    QList<CityChoiceView> cities;
};

// The regions in the order in which they first occur in the city table;
// `chosenId` marks at most one pill (none for an id the table lacks).
QList<CityRegionView> cityRegions(const QString& chosenId, AppLang lang);

// What the city picker and the settings' city row show, rebuilt when the
// chosen city or the language changes. Made by QML, it finds the application
// through its engine; tests attach one.
class CityChoices : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Maps {"region", "heading", "cities": [{"id", "name", "chosen"}]}.
    Q_PROPERTY(QVariantList regions READ regions NOTIFY changed FINAL)
    // Brooklyn's name when the stored id is one the table lacks.
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY changed FINAL)
    // The learner's own place: its name (empty while none is stored) and
    // whether it is the chosen city.
    Q_PROPERTY(QString placeName READ placeName NOTIFY changed FINAL)
    Q_PROPERTY(bool placeChosen READ placeChosen NOTIFY changed FINAL)

public:
    explicit CityChoices(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Starts following the application's nodes (tests call it directly).
    void attach(AppContext* context);

    const QList<CityRegionView>& regionViews() const { return views_; }
    QVariantList regions() const { return regions_; }
    QString chosenName() const { return chosenName_; }
    QString placeName() const { return placeName_; }
    bool placeChosen() const { return placeChosen_; }

    // Stores the city, even when it is the one already chosen.
    Q_INVOKABLE void choose(const QString& id);

signals:
    void changed();

private:
    void recompute();

    AppContext* context_ = nullptr;
    QList<CityRegionView> views_;
    QVariantList regions_;
    QString chosenName_;
    QString placeName_;
    bool placeChosen_ = false;
};

}  // namespace tirvanel
