// The main window driven offscreen for the chart window's tests: reference
// runs put into their page, the error table and forecasts read back from the
// reference report, and save dialogs answered through the hook.
#pragma once

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <vector>

#include "charts_window.h"
#include "model_list.h"
#include "page_catalog.h"
#include "save_dialog.h"
#include "window_driver.h"

// One row of a report's error table: k, actual, fitted, residual, relative error (%).
struct ErrorRow {
    QStringList fields;  // the five texts as printed
    double Value(int i) const { return fields[i].toDouble(); }
};

// The size in points of a PDF's page as Qt writes it, read from its MediaBox
// (empty when none).
inline QSizeF PdfPageSize(const QByteArray& pdf) {
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

class ChartsTest : public WindowDriver {
protected:
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        WindowDriver::TearDown();
    }

    // Puts the reference case's table(s) and parameter into its page and
    // presses its button; false (with the test skipped) when it is missing.
    bool RunReference(const QString& name) {
        const std::filesystem::path dir = ReferenceRunDir(name.toStdString());
        QString table, child;
        if (!ReadGoldenFile(dir, QStringLiteral("expected.out"), &m_expected)) return false;
        const ReferenceArgs args = ReadReferenceArgs(dir);
        const ModelEntry* row = FindModel(args.model);
        const PageEntry* pageRow = row ? PageOf(*row) : nullptr;
        const int page = pageRow ? pageRow->index : -1;
        if (page < 0 || args.toolOutput) return false;  // a page shows no output of the tool's own
        const QString param = QString::fromStdString(args.param);
        const int button = args.detailed ? IDC_DETAILED : IDC_COMPUTE;
        QStringList files;
        for (const std::string& file : args.files) files << QString::fromStdString(file);
        if (files.isEmpty() || !ReadGoldenFile(dir, files[0], &table)) return false;
        if (files.size() > 1 && !ReadGoldenFile(dir, files[1], &child)) return false;
        ShowTab(page);
        PasteTable(Page(page)->Grid(), table);
        if (Page(page)->Grid2()) PasteTable(*Page(page)->Grid2(), child);
        if (CEdit* edit = Page(page)->ParamEdit()) edit->setText(args.paramGiven ? param : DefaultParamText(page));
        m_spy.m_from.clear();
        Click(page, button);
        return m_spy.m_from == std::vector<int>{page};
    }

    // The error table of the last reference report, rows k = 2 ... n.
    std::vector<ErrorRow> ExpectedErrorTable() const {
        std::vector<ErrorRow> rows;
        static const QRegularExpression row(
            QStringLiteral("^(\\d+)\\s*\\t(\\S+)\\s*\\t(\\S+)\\s*\\t(\\S+)\\s*\\t(\\S+)\\s*%"));
        for (const QString& line : m_expected.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = row.match(line);
            if (m.hasMatch())
                rows.push_back({{m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5)}});
        }
        return rows;
    }

    // Opens the chart window through the results page's entry.
    ChartsWindow* OpenWindow() {
        ChartsWindow* window = Results()->OpenChartsWindow();
        QApplication::processEvents();
        return window;
    }

    QString m_expected;  // expected.out of the last reference run
};
