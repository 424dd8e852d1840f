#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QSoundEffect;

namespace tirvanel {

// Plays short sound clips from the shipped assets. Each clip has a small pool
// of players so that quick repeats overlap instead of cutting each other off.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    // `silent` plays nothing (tests, and runs without an audio device).
    explicit SoundPlayer(bool silent, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays "sounds/{clip}.wav" at `volume` (0..1). A clip that is missing
    // or cannot play is skipped without a word: sounds never stop the app.
    void play(const QString& clip, double volume = 1.0);

private:
    static constexpr int kPoolSize = 3;
    struct Pool;

    bool silent_;
    QHash<QString, std::shared_ptr<Pool>> pools_;
};

}  // namespace tirvanel
