#pragma once

#include "core/content/decoding_content.h"
#include "core/decoding/reading_progress.h"
#include "core/strings/strings.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>
#include <vector>

namespace tirvanel {

class AppContext;

// One practice stage as its card on the reading home shows it.
struct StageCard {
    int n = 0;
    int words = 0;  // the stage's words in the content
    bool open = false;
    bool soon = false;  // no words yet
    bool playable = false;
    bool current = false;  // the highest open stage
    int stars = 0;         // best of its rounds
    int recentRight = 0;   // right at the first try among its last six answers
    QString title;
    QString line;

    QVariantMap toMap() const;
};

// The four stage cards, always stages 1 to 4, whatever the content holds.
std::vector<StageCard> stageCards(const DecodingContent& content, const ReadingProgress& progress,
                                  const S& s);

// The reading home's state: the stage cards and whether the skip button is
// offered, rebuilt when the reading progress or the language changes. Its
// slots are the screen's actions. Made by QML, it finds the application
// through its engine; tests attach one.
class ReadingHome : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList stages READ stages NOTIFY changed FINAL)
    Q_PROPERTY(bool showSkip READ showSkip NOTIFY changed FINAL)

public:
    explicit ReadingHome(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Starts following the application's nodes (tests call it directly).
    void attach(AppContext* context);

    // Maps {"n", "title", "line", "label" (title and line, for screen readers),
    // "words", "open", "soon", "playable", "current", "stars", "recentRight"}.
    QVariantList stages() const { return stages_; }
    const std::vector<StageCard>& cards() const { return cards_; }
    bool showSkip() const { return showSkip_; }

    // The learner already reads Yiddish: the practice is skipped for good.
    Q_INVOKABLE void skip();
    // A stage that is not playable opens nothing.
    Q_INVOKABLE void openStage(int n);
    Q_INVOKABLE void openVowels();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    void recompute();

    AppContext* context_ = nullptr;
    std::vector<StageCard> cards_;
    QVariantList stages_;
    bool showSkip_ = false;
};

}  // namespace tirvanel
