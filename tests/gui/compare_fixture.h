// The comparison window driven offscreen over the real main window: runs
// waited for with the event loop turning, save dialogs answered by the hook.
#pragma once

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "compare_window.h"
#include "save_dialog.h"
#include "ui_text.h"
#include "window_driver.h"

// The textbook series of the GM(1,1) examples, twelve values.
inline const QString kSeries =
    QStringLiteral("2.874 3.278 3.337 3.390 3.679 3.802 4.012 4.198 4.451 4.603 4.801 5.012");

class CompareTest : public WindowDriver {
protected:
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        WindowDriver::TearDown();
    }

    CompareWindow* Open(const QString& series) {
        CompareWindow* window = OpenCompareWindow(Page("gm11"), series.split(QLatin1Char(' ')));
        QApplication::processEvents();
        return window;
    }

    // Turns the event loop until the comparison has finished and its result
    // has been shown (at most `seconds`).
    static bool WaitForRun(CompareWindow* window, int seconds = 120) {
        QElapsedTimer clock;
        clock.start();
        QPushButton* cancel = window->ButtonByText(UiText("取消"));
        while (window->IsRunning() || (cancel && cancel->isEnabled())) {
            if (clock.elapsed() > seconds * 1000) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QApplication::processEvents();
        return true;
    }

    // The chart's line series of `model` in the order fitted, hold-out, forecast.
    static QList<QLineSeries*> ModelLines(CompareWindow* window, const std::string& model) {
        QList<QLineSeries*> lines;
        for (QAbstractSeries* s : window->Chart()->chart()->series())
            if (s->property("compareModel").toString() == QString::fromStdString(model))
                lines << qobject_cast<QLineSeries*>(s);
        return lines;
    }

    // Answers the next save dialog with `name` in the temporary folder.
    QString AnswerSave(const QString& name) {
        const QString path = m_dir.filePath(name);
        SetSaveDialogHook([path](const QString&, const QString&, const QString&) { return path; });
        return path;
    }

    QTemporaryDir m_dir;
};
