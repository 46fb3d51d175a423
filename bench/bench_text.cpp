// What reading and writing each form of colour text costs, as a paste or a
// menu item pays it: bench_text ROUNDS.  The writers search for the
// shortest text that keeps every channel inside the margin.  Each row is the median over the
// rounds of the mean time of one read (a batch of the same text) or of one
// write (a batch of colours spread over the cube), in nanoseconds.
#include "colour/ColorReader.h"
#include "colour/ColorText.h"
#include "colour/Contrast.h"
#include "colour/ShownContrast.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int batch = 2000;

template <typename F>
double medianNs(int rounds, F once)
{
    std::vector<double> means;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < batch; ++i)
            once(i);
        means.push_back(double(timer.nsecsElapsed()) / batch);
    }
    std::sort(means.begin(), means.end());
    return means[means.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const struct {
        const char *name;
        const char *text;
    } reads[] = {
        {"hex", "#3A7BD5"},
        {"rgb(), commas", "rgb(58, 123, 213)"},
        {"rgb(), spaces and alpha", "rgb(58 123 213 / 100%)"},
        {"hsl()", "hsl(215 65% 53.14%)"},
        {"hwb()", "hwb(215 22.7% 16.4%)"},
        {"lab()", "lab(50.68% 5.9 -56.2)"},
        {"lch()", "lch(50.68% 56.5 276)"},
        {"oklab()", "oklab(58.6% -0.033 -0.149)"},
        {"oklch()", "oklch(58.6% 0.153 257.2)"},
        {"color(display-p3)", "color(display-p3 0.28 0.475 0.81)"},
        {"a name", "rebeccapurple"},
        {"outside sRGB, gamut mapped", "color(display-p3 1 0 0)"},
        {"calc()", "rgb(calc(255 / 2) calc(10 * 3) 0)"},
        {"color-mix() in oklch", "color-mix(in oklch, #3a7bd5 40%, white)"},
        {"color-mix() in hsl, longer hue", "color-mix(in hsl longer hue, teal, orange 30%)"},
        {"relative oklch(), calc()", "oklch(from #3a7bd5 calc(l + 0.1) c h)"},
        {"relative rgb() from a mix", "rgb(from color-mix(in lab, red, blue) r g calc(b / 2))"},
        {"refused: transparent", "rgb(58 123 213 / 50%)"},
    };
    for (const auto &r : reads) {
        const QString text = QString::fromLatin1(r.text);
        if (!Read_Color_Text(text).Color && QLatin1String(r.name).startsWith(QLatin1String("refused")) == false)
            return EXIT_FAILURE;
        const double ns = medianNs(rounds, [&](int) { (void)Read_Color_Text(text); });
        std::printf("read  %-28s %8.0f ns\n", r.name, ns);
    }
    const struct {
        const char *name;
        std::function<QString(TColor)> write;
    } writes[] = {{"hsl()", Color_Hsl_Text}, {"hwb()", Color_Hwb_Text}, {"oklch()", Color_Oklch_Text}};
    for (const auto &w : writes) {
        const double ns = medianNs(rounds, [&](int i) { (void)w.write(TColor(i) * 8388u % (1u << 24)); });
        std::printf("write %-28s %8.0f ns\n", w.name, ns);
    }
    // The Contrast window's work for one pair of colours: the figure and its
    // verdicts, APCA's Lc, and each suggestion, for pairs spread over the cube.
    const auto pair = [](int i) {
        return std::pair{TColor(i) * 8388u % (1u << 24), TColor(i) * 2654435u % (1u << 24)};
    };
    const double figure = medianNs(rounds, [&](int i) {
        const auto [text, background] = pair(i);
        (void)Contrast_Verdicts(Contrast_Ratio(text, background));
        (void)Apca_Contrast(text, background);
    });
    std::printf("contrast: ratio, verdicts and Lc        %8.0f ns\n", figure);
    for (const double threshold : {Contrast_AA, Contrast_AAA}) {
        const double ns = medianNs(rounds, [&](int i) {
            const auto [text, background] = pair(i);
            (void)Nearest_Passing_Text(text, background, threshold);
        });
        std::printf("contrast: the nearest passing, %-4s    %8.0f ns\n", threshold == Contrast_AA ? "AA" : "AAA", ns);
    }
    // The Contrast window's whole recomputation for a translucent pair seen
    // with a vision: the colours shown, the figures, the table of the five
    // visions, and both suggestions for every vision at once.
    const double full = medianNs(std::max(1, rounds / 4), [&](int i) {
        const auto [text, background] = pair(i);
        TContrastScene scene;
        scene.Text = TDrawnColor{Srgb_Color(text).Coords, 0.8};
        scene.Background = TDrawnColor{Srgb_Color(background).Coords, 0.6};
        scene.Vision = TVision{TVisionKind::Deutan, 0.6};
        const TShownPair shown = Shown_Pair(scene);
        (void)Contrast_Verdicts(Contrast_Ratio_Of(shown.Text, shown.Background));
        (void)Apca_Contrast_Srgb(shown.Text, shown.Background);
        for (const TVisionKind kind : Checked_Visions) {
            TContrastScene seen = scene;
            seen.Vision = TVision{kind, 1};
            (void)Scene_Ratio(seen);
        }
        for (const double threshold : {Contrast_AA, Contrast_AAA})
            (void)Nearest_Passing_In_Scene(scene, threshold, TSuggestFor::EveryVision);
    });
    std::printf("contrast: a whole recomputation, translucent, every vision %8.0f ns\n", full);
    return EXIT_SUCCESS;
}
