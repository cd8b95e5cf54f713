// One "+" step of rot: both gears turned, the display list of the picture made
// and rendered into a 1920 x 1080 image offscreen, for an external helical pair
// (4 teeth a gear) and an internal pair z 20/28 (21 teeth a gear). Goal: median
// under 8 ms and under 16 ms, so that the picture follows a held key at 60 Hz.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "common/frame/painter.h"
#include "common/gearmath.h"
#include "rot/rot_picture.h"

using namespace okel;

namespace {

// An involute gear of 176 profile points (tooth reference, per module), x = 0, alpha 20.
rot::RotGear gear(double z, double s, double cosBeta) {
  rot::RotGear g;
  const double alpha = std::atan(std::tan(20 / kDegPerRad) / cosBeta);
  const double r = z / (2 * cosBeta);
  g.rb = r * std::cos(alpha);
  g.rw = r;
  g.s = s;
  g.z = z;
  g.tau = 2 * kPi / z;
  const double inv = std::tan(alpha) - alpha;
  const double rIn = s > 0 ? r - 1.25 : r - 1, rOut = s > 0 ? r + 1 : r + 1.25;
  for (int i = 0; i < 176; ++i) {
    const double ri = s > 0 ? rIn + (rOut - rIn) * i / 175 : rOut - (rOut - rIn) * i / 175;
    const double ai = ri > g.rb ? std::acos(g.rb / ri) : 0;
    const double invR = std::tan(ai) - ai;
    g.points.push_back({ri, kPi / (2 * z) + s * (inv - invR)});
  }
  return g;
}

rot::RotPair pair(double z1, double z2, double s2, double beta) {
  rot::RotPair p;
  p.mn = 3;
  p.beta = beta;
  const double c = std::cos(beta / kDegPerRad);
  p.g1 = gear(z1, 1, c);
  p.g2 = gear(z2, s2, c);
  p.A0 = (p.g1.rw + s2 * p.g2.rw) * s2 * p.mn;
  p.alphaW = 20;
  return p;
}

void step(benchmark::State& state, const rot::RotPair& p) {
  rot::RotState st;
  st.A = p.A0;
  rot::startAngles(p, 1, st);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  plots::PlotWindow w;
  w.mn = p.mn;
  w.n = plots::scaleFor(rot::rotFraming(p, 1).h, p.mn, plots::kRotK);
  w.cy = p.g1.rw;
  const double halfW = plots::kHalfWidthRatio * plots::kSheetHalfHeight;
  const double halfH = plots::kSheetHalfHeight / plots::kScreenHeightRatio;
  for (auto _ : state) {
    rot::turn(p, st, 0.01);
    frame::Page page({-halfW, -halfH, 2 * halfW, 2 * halfH});
    plots::Plot plot(page, w, 0, 0, {-halfW, halfW, -halfH, halfH}, 2, false);
    rot::drawPair(plot, p, st, {});
    image.fill(Qt::white);
    QPainter painter(&image);
    frame::renderPage(painter, page, QRectF(0, 0, 1920, 1080));
    benchmark::DoNotOptimize(image.constBits());
  }
}

void externalHelical(benchmark::State& state) { step(state, pair(20, 40, 1, 15)); }
void internalClose(benchmark::State& state) { step(state, pair(20, 28, -1, 0)); }

}  // namespace

BENCHMARK(externalHelical)->Unit(benchmark::kMillisecond);
BENCHMARK(internalClose)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
