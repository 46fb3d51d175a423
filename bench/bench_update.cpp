// The cost of one channel change, for Quorvel, the bare window and the
// colour dialog:
//   step     what a user's step costs: the change, then Qt repaints what
//            the change dirtied (processEvents)
//   repaint  the change, then a forced repaint of the whole window, the
//            cost of an exposure
//   bench_update quorvel|bare|colordialog step|repaint [ITERATIONS]
// Prints microseconds per change; under callgrind, collect only
// measuredChanges to count its instructions.
#include "Baselines.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

__attribute__((noinline)) void measuredChanges(QWidget *window, const std::function<void(int)> &change, bool step,
                                                int count)
{
    for (int i = 0; i < count; ++i) {
        change(i % 256);
        if (step)
            QCoreApplication::processEvents();
        else
            window->repaint();
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const char *which = argc > 1 ? argv[1] : "quorvel";
    const bool step = argc > 2 && std::strcmp(argv[2], "step") == 0;
    const int iterations = argc > 3 ? std::atoi(argv[3]) : 2000;

    std::unique_ptr<QWidget> window;
    std::function<void(int)> change;
    if (std::strcmp(which, "quorvel") == 0) {
        auto *form = new TForm_Main;
        window.reset(form);
        change = [form](int v) { form->ScrollBar_Red->setValue(v == form->ScrollBar_Red->value() ? v ^ 1 : v); };
    } else if (std::strcmp(which, "bare") == 0) {
        auto *bare = new BareWindow;
        window.reset(bare);
        change = [bare](int v) { bare->bar->setValue(v == bare->bar->value() ? v ^ 1 : v); };
    } else {
        auto *dialog = makeColorDialog();
        window.reset(dialog);
        change = [dialog](int v) { dialog->setCurrentColor(QColor(v, 128, 64)); };
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QCoreApplication::processEvents();
    measuredChanges(window.get(), change, step, 50); // warm caches

    const auto start = std::chrono::steady_clock::now();
    measuredChanges(window.get(), change, step, iterations);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.2f\n", elapsed.count() / iterations);
    return 0;
}
