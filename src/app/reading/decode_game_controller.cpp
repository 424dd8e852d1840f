#include "app/reading/decode_game_controller.h"

#include "app/app_context.h"
#include "app/reading/decode_summary.h"

namespace tirvanel {

DecodeGameController::DecodeGameController(QObject* parent) : QObject(parent) {}

DecodeGameController::~DecodeGameController() = default;

void DecodeGameController::componentComplete() {}

void DecodeGameController::attach(AppContext* context) {
    context_ = context;
}

void DecodeGameController::setStage(int stage) {
    if (stage != stage_) {
        stage_ = stage;
        emit inputChanged();
    }
}

void DecodeGameController::setTextSlug(const QString& slug) {
    if (slug != textSlug_) {
        textSlug_ = slug;
        emit inputChanged();
    }
}

QString DecodeGameController::title() const {
    return {};
}
QString DecodeGameController::prompt() const {
    return {};
}
bool DecodeGameController::draft() const {
    return false;
}
bool DecodeGameController::lk() const {
    return false;
}
QString DecodeGameController::word() const {
    return {};
}
bool DecodeGameController::hasSentence() const {
    return false;
}
QVariantList DecodeGameController::sentence() const {
    return {};
}
QString DecodeGameController::gloss() const {
    return {};
}
QString DecodeGameController::sources() const {
    return {};
}
QStringList DecodeGameController::options() const {
    return {};
}
QList<int> DecodeGameController::optionStates() const {
    return {};
}
int DecodeGameController::answerIndex() const {
    return -1;
}
bool DecodeGameController::hintShown() const {
    return false;
}
QString DecodeGameController::hint() const {
    return {};
}
bool DecodeGameController::feedbackOk() const {
    return false;
}
QString DecodeGameController::feedbackTitle() const {
    return {};
}
QString DecodeGameController::feedbackAnswer() const {
    return {};
}
QString DecodeGameController::feedbackExplain() const {
    return {};
}
QString DecodeGameController::feedbackRun() const {
    return {};
}
QString DecodeGameController::feedbackButton() const {
    return {};
}
DecodeGameController::OptionState DecodeGameController::stateOf(int) const {
    return Idle;
}
bool DecodeGameController::canChoose(int) const {
    return false;
}
void DecodeGameController::choose(int) {}
void DecodeGameController::next() {}
void DecodeGameController::again() {}
bool DecodeGameController::pressKey(int) {
    return false;
}
void DecodeGameController::exit() {}

}  // namespace tirvanel
