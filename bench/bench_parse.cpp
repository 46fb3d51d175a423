// How long the colour text reader takes to refuse five megabytes of pasted
// text, the worst a clipboard gives it: bench_parse RUNS, prints the
// median in nanoseconds.
#include "colour/ColorReader.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    const QString padded = QStringLiteral("#C86432") + QString(5 * 1024 * 1024, QLatin1Char(' ')) + QLatin1Char('x');
    std::vector<qint64> ns;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const bool refused = !Parse_Color_Text(padded).has_value();
        ns.push_back(timer.nsecsElapsed());
        if (!refused)
            return EXIT_FAILURE;
    }
    std::sort(ns.begin(), ns.end());
    std::printf("%lld\n", static_cast<long long>(ns[ns.size() / 2]));
    return EXIT_SUCCESS;
}
