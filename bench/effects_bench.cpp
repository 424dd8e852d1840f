// One frame of a large confetti burst (150 pieces, 0.6 s in, when every
// piece is in the air) painted with QPainter into a phone-sized image: the
// work of each animation frame under the software renderer, and of the share
// card. The pieces' poses alone are timed apart.

#include "confetti_paint.h"
#include "confetti_physics.h"

#include "app/theme/brand_palette.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace tirvanel;

constexpr double kSeconds = 0.6;
const QPointF kOrigin(210, 430);
constexpr int kWidth = 420;
constexpr int kHeight = 860;

std::vector<ConfettiPiece> largeBurst() {
    Random random(1);
    return drawConfetti(ConfettiSize::large, random);
}

void BM_ConfettiFrame(benchmark::State& state) {
    const std::vector<ConfettiPiece> pieces = largeBurst();
    const ConfettiColors colors = confettiColors(BrandPalette::light());
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    int drawn = 0;
    for (auto _ : state) {
        // A painted item clears its image before every frame.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawn = paintConfetti(painter, pieces, kOrigin, kSeconds, kHeight, colors);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_ConfettiFrame)->Unit(benchmark::kMillisecond);

void BM_ConfettiPoses(benchmark::State& state) {
    const std::vector<ConfettiPiece> pieces = largeBurst();
    for (auto _ : state) {
        for (const ConfettiPiece& piece : pieces) {
            benchmark::DoNotOptimize(confettiPose(piece, kOrigin, kSeconds, kHeight));
        }
    }
}
BENCHMARK(BM_ConfettiPoses)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
