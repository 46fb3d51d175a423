#include "colour/ColorReader.h"
#include "colour/ColorFormats.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

// The hsl(), hwb() and oklch() texts Quorvel writes, for every colour and
// against CSS Color 4's formulas written here afresh:
//   - every one of the 16,777,216 colours (every 17th in the suite, all
//     of them under the label "exhaustive"), written in each form, reads back
//     as itself through the program's own reader, and by the published
//     formulas below each of its channels lies, before any gamut mapping,
//     at least 0.02 of a step inside the interval that rounds to the
//     colour's: never within that margin of a half, where another reader's
//     floating point could round it the other way;
//   - for a sample spread over the cube, no number keeps a decimal that it
//     could drop, or round away, and still do so; nor is there any shorter
//     text of the same form, whichever numbers it shortens at once, that
//     does.
class TestColorRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyColourReadsBackWithinTheMargin();
    void noNumberKeepsADecimalItCouldDrop();
    void noShorterTextReadsBack();
};

namespace {

struct Rgb {
    double r, g, b; // 0 to 1
};

// The sRGB transfer function (IEC 61966-2-1).
double encoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// HSL to RGB as CSS Color 3 states it (m1, m2 and hue-to-RGB); h in
// turns, s and l 0 to 1.
Rgb fromHsl(double h, double s, double l)
{
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    const auto hueToRgb = [&](double t) {
        if (t < 0)
            t += 1;
        if (t > 1)
            t -= 1;
        if (t * 6 < 1)
            return m1 + (m2 - m1) * t * 6;
        if (t * 2 < 1)
            return m2;
        if (t * 3 < 2)
            return m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
        return m1;
    };
    return {hueToRgb(h + 1.0 / 3), hueToRgb(h), hueToRgb(h - 1.0 / 3)};
}

// HWB as CSS Color 4 defines it: the pure hue mixed with white and black.
Rgb fromHwb(double h, double w, double b)
{
    if (w + b >= 1)
        return {w / (w + b), w / (w + b), w / (w + b)};
    const Rgb pure = fromHsl(h, 1, 0.5);
    const double k = 1 - w - b;
    return {pure.r * k + w, pure.g * k + w, pure.b * k + w};
}

// OKLab to sRGB with the matrices Björn Ottosson publishes with it
// ("A perceptual color space for image processing", 2020).
Rgb fromOklch(double l, double c, double hDegrees)
{
    const double h = hDegrees * M_PI / 180;
    const double a = c * std::cos(h);
    const double bb = c * std::sin(h);
    const double lc = std::pow(l + 0.3963377774 * a + 0.2158037573 * bb, 3);
    const double mc = std::pow(l - 0.1055613458 * a - 0.0638541728 * bb, 3);
    const double sc = std::pow(l - 0.0894841775 * a - 1.2914855480 * bb, 3);
    return {encoded(+4.0767416621 * lc - 3.3077115913 * mc + 0.2309699292 * sc),
            encoded(-1.2684380046 * lc + 2.6097574011 * mc - 0.3413193965 * sc),
            encoded(-0.0041960863 * lc - 0.7034186147 * mc + 1.7076147010 * sc)};
}

struct Written {
    QString name;
    double value[3];
    int decimals[3];
    QString unit[3];
};

std::optional<Written> numbersOf(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(hsl|hwb|oklch)\\(([0-9.]+)(%?) ([0-9.]+)(%?) ([0-9.]+)(%?)\\)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Written w;
    w.name = m.captured(1);
    for (int i = 0; i < 3; ++i) {
        const QString digits = m.captured(2 + 2 * i);
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        w.value[i] = digits.toDouble();
        w.decimals[i] = point < 0 ? 0 : int(digits.size() - point - 1);
        w.unit[i] = m.captured(3 + 2 * i);
    }
    return w;
}

// Where the formulas above put each channel of a written text, in steps of
// 1/255, or nothing where it is not a text of the three forms.
std::optional<Rgb> channelsOf(const QString &text)
{
    const std::optional<Written> w = numbersOf(text);
    if (!w)
        return std::nullopt;
    const double x = w->value[0];
    const double y = w->value[1];
    const double z = w->value[2];
    Rgb rgb{};
    if (w->name == QLatin1String("hsl"))
        rgb = fromHsl(std::fmod(x, 360) / 360, y / 100, z / 100);
    else if (w->name == QLatin1String("hwb"))
        rgb = fromHwb(std::fmod(x, 360) / 360, y / 100, z / 100);
    else
        rgb = fromOklch(x / 100, y, z);
    return Rgb{rgb.r * 255, rgb.g * 255, rgb.b * 255};
}

// Within Half steps of each channel of Color.
bool near(const Rgb &steps, TColor color, double half)
{
    const TChannels c = Unpack_Color(color);
    return std::abs(steps.r - c.Red) <= half && std::abs(steps.g - c.Green) <= half
           && std::abs(steps.b - c.Blue) <= half;
}

// The forms that write whole channels in hex or decimal, which read back
// exactly with no formula to check; every other form of the table must be
// one that channelsOf knows.
bool wholeChannels(const TColorFormat &format)
{
    const QLatin1String name(format.Name);
    return name == QLatin1String("hex") || name == QLatin1String("quoted") || name == QLatin1String("rgb");
}

} // namespace

// How far inside its rounding interval every channel must stay, and how
// much the published OKLab matrices, which differ from CSS Color 4's in the
// seventh digit, may move a channel: far less than a thousandth of a step.
constexpr double margin = 0.02;
constexpr double matricesDiffer = 0.001;

bool withinTheMargin(const QString &text, TColor color)
{
    const std::optional<Rgb> steps = channelsOf(text);
    const double slack = text.startsWith(QLatin1String("oklch")) ? matricesDiffer : 1e-9;
    return steps && near(*steps, color, 0.5 - margin + slack);
}

// Every 17th colour (17 is prime to 256: every channel takes every value)
// in the suite; all of them where QUORVEL_EVERY_COLOUR is set.
void TestColorRoundTrip::everyColourReadsBackWithinTheMargin()
{
    const unsigned stride = qEnvironmentVariableIsSet("QUORVEL_EVERY_COLOUR") ? 1 : 17;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<QStringList> failures(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([t, threads, stride, &failures] {
            for (TColor color = t * stride; color < (1u << 24); color += threads * stride) {
                for (const TColorFormat &format : Color_Formats()) {
                    const QString text = format.Write(color);
                    const bool readsBack = Parse_Color_Text(text) == color;
                    if ((!readsBack || (!wholeChannels(format) && !withinTheMargin(text, color))) && failures[t].size() < 10)
                        failures[t] << QStringLiteral("#%1 as %2%3")
                                           .arg(color, 6, 16, QLatin1Char('0'))
                                           .arg(text, readsBack ? QStringLiteral(" (near a half)") : QString());
                }
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    QStringList all;
    for (const QStringList &f : failures)
        all << f;
    QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1String("; "))));
}

void TestColorRoundTrip::noNumberKeepsADecimalItCouldDrop()
{
    // A shorter text counts as good only where it is plainly within the
    // margin; one at the very edge of it is not held against the writer.
    const QRegularExpression number(QStringLiteral("[0-9]+\\.[0-9]+"));
    for (TColor color = 0; color < (1u << 24); color += 9973) {
        for (const TColorFormat &format : Color_Formats()) {
            const QString text = format.Write(color);
            for (auto it = number.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString digits = m.captured();
                const int decimals = int(digits.size() - digits.indexOf(QLatin1Char('.')) - 1);
                // The number with its last decimal cut off, and rounded off.
                QString cut = digits.left(digits.size() - 1);
                if (cut.endsWith(QLatin1Char('.')))
                    cut.chop(1);
                const QString round = QString::number(digits.toDouble(), 'f', decimals - 1);
                for (const QString &shorterNumber : {cut, round}) {
                    QString shorter = text;
                    shorter.replace(m.capturedStart(), m.capturedLength(), shorterNumber);
                    const std::optional<Rgb> steps = channelsOf(shorter);
                    QVERIFY(steps);
                    const bool plainlyGood =
                        Parse_Color_Text(shorter) == color && near(*steps, color, 0.5 - margin - matricesDiffer);
                    QVERIFY2(!plainlyGood, qPrintable(text + QLatin1String(" could be ") + shorter));
                }
            }
        }
    }
}

namespace {

QString textOf(const Written &w, const double value[3], const int decimals[3])
{
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers << QString::number(value[i], 'f', decimals[i]) + w.unit[i];
    return w.name + QLatin1Char('(') + numbers.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

// Every text of the same form with fewer characters, each number at any
// number of decimals up to the written one's and within two units of its
// last place of the written number: none of them reads back plainly inside
// the margin.
void TestColorRoundTrip::noShorterTextReadsBack()
{
    QStringList shorterOnes;
    for (TColor color = 7; color < (1u << 24); color += 99991) {
        for (const TColorFormat &format : Color_Formats()) {
            const QString text = format.Write(color);
            const std::optional<Written> w = numbersOf(text);
            if (!w)
                continue;
            int d[3];
            for (d[0] = 0; d[0] <= w->decimals[0]; ++d[0]) {
                for (d[1] = 0; d[1] <= w->decimals[1]; ++d[1]) {
                    for (d[2] = 0; d[2] <= w->decimals[2]; ++d[2]) {
                        double step[3];
                        double base[3];
                        for (int i = 0; i < 3; ++i) {
                            step[i] = std::pow(10.0, -d[i]);
                            base[i] = std::floor(w->value[i] / step[i]) * step[i];
                        }
                        for (int k = 0; k < 64; ++k) {
                            double v[3];
                            for (int i = 0; i < 3; ++i)
                                v[i] = std::max(0.0, base[i] + ((k >> (2 * i)) % 4 - 1) * step[i]);
                            const QString shorter = textOf(*w, v, d);
                            if (shorter.size() >= text.size())
                                continue;
                            const std::optional<Rgb> steps = channelsOf(shorter);
                            if (steps && near(*steps, color, 0.5 - margin - matricesDiffer)
                                && Parse_Color_Text(shorter) == color && shorterOnes.size() < 20)
                                shorterOnes << text + QLatin1String(" could be ") + shorter;
                        }
                    }
                }
            }
        }
    }
    QVERIFY2(shorterOnes.isEmpty(), qPrintable(shorterOnes.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(TestColorRoundTrip)
#include "tst_colorroundtrip.moc"
