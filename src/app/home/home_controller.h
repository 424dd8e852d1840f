#pragma once

#include "app/home/journey_model.h"
#include "app/home/sicha_picker_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// The home screen's state: the home text, its journey, the next text, the
// text to announce and the picker's entries, all rebuilt whenever a node they
// read changes. Its slots are the screen's actions. Made by QML, it finds the
// application through its engine; tests attach one.
class HomeController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString textId READ textId NOTIFY changed FINAL)
    Q_PROPERTY(QString work READ work NOTIFY changed FINAL)
    Q_PROPERTY(QString kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(int textIndex READ textIndex NOTIFY changed FINAL)
    Q_PROPERTY(int textCount READ textCount NOTIFY changed FINAL)
    Q_PROPERTY(bool textIsNew READ textIsNew NOTIFY changed FINAL)
    Q_PROPERTY(QString stationLine READ stationLine NOTIFY changed FINAL)
    Q_PROPERTY(tirvanel::JourneyModel* nodes READ nodes CONSTANT FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString ctaLabel READ ctaLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString resumeLabel READ resumeLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool anyDone READ anyDone NOTIFY changed FINAL)
    Q_PROPERTY(bool allPassagesDone READ allPassagesDone NOTIFY changed FINAL)
    Q_PROPERTY(int lastDone READ lastDone NOTIFY changed FINAL)
    Q_PROPERTY(QString nextTextId READ nextTextId NOTIFY changed FINAL)
    Q_PROPERTY(QString nextWork READ nextWork NOTIFY changed FINAL)
    Q_PROPERTY(bool announcePending READ announcePending NOTIFY changed FINAL)
    Q_PROPERTY(QString announceTextId READ announceTextId NOTIFY changed FINAL)
    Q_PROPERTY(QString announceKind READ announceKind NOTIFY changed FINAL)
    Q_PROPERTY(QString announceWork READ announceWork NOTIFY changed FINAL)
    Q_PROPERTY(QString announceLine READ announceLine NOTIFY changed FINAL)
    Q_PROPERTY(tirvanel::SichaPickerModel* pickerEntries READ pickerEntries CONSTANT FINAL)
    Q_PROPERTY(QString pickerSummary READ pickerSummary NOTIFY changed FINAL)

public:
    explicit HomeController(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Starts following the application's nodes (tests call it directly).
    void attach(AppContext* context);

    QString textId() const { return textId_; }
    QString work() const { return work_; }
    QString kind() const { return kind_; }
    int textIndex() const { return textIndex_; }
    int textCount() const { return textCount_; }
    bool textIsNew() const { return textIsNew_; }
    QString stationLine() const { return stationLine_; }
    JourneyModel* nodes() { return &nodes_; }
    int currentIndex() const { return journey_.currentIndex; }
    QString ctaLabel() const { return ctaLabel_; }
    QString resumeLabel() const { return resumeLabel_; }
    bool anyDone() const { return journey_.anyDone; }
    bool allPassagesDone() const { return journey_.allPassagesDone; }
    int lastDone() const { return journey_.lastDone; }
    QString nextTextId() const { return nextTextId_; }
    QString nextWork() const { return nextWork_; }
    // Texts wait to be announced; the announce* fields name the first.
    bool announcePending() const { return announcePending_; }
    // After markAnnounced() they keep naming the text announced then, so the
    // sheet that shows it keeps its texts once the list has emptied.
    QString announceTextId() const { return announceTextId_; }
    // The kind as the sheet shows it ("Sicha", "Maamar", ...).
    QString announceKind() const { return announceKind_; }
    QString announceWork() const { return announceWork_; }
    QString announceLine() const { return announceLine_; }
    SichaPickerModel* pickerEntries() { return &picker_; }
    QString pickerSummary() const { return pickerSummary_; }

    // A locked node gives the message to show and does nothing else; any
    // other node opens its page and gives "".
    Q_INVOKABLE QString open(int index);
    Q_INVOKABLE void showText(const QString& id);
    // The first text with a passage under one star, "" when all are done.
    Q_INVOKABLE QString resumeTextId() const;
    // Every text still to announce is announced now, whatever the answer;
    // the first is the one the announce* fields keep naming.
    Q_INVOKABLE void markAnnounced();

signals:
    void changed();
    // Another text is shown (not sent for the first one).
    void homeTextChanged();

private:
    void recompute();

    AppContext* context_ = nullptr;
    JourneyModel nodes_;
    SichaPickerModel picker_;
    Journey journey_;
    QString textId_;
    QString work_;
    QString kind_;
    int textIndex_ = -1;
    int textCount_ = 0;
    bool textIsNew_ = false;
    QString stationLine_;
    QString ctaLabel_;
    QString resumeLabel_;
    QString nextTextId_;
    QString nextWork_;
    bool announcePending_ = false;
    QString announcedId_;  // the text shown by the last markAnnounced()
    QString announceTextId_;
    QString announceKind_;
    QString announceWork_;
    QString announceLine_;
    QString pickerSummary_;
    bool computed_ = false;
};

}  // namespace tirvanel
