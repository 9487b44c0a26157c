// The non-modal window "图表与检验 - <page title>": the last handed-over
// report as charts (or heat-map tables) with the accuracy checks, and the
// buttons that copy or save the picture, the numbers and the checks text.
// Everything it shows and gives is in the window's language and drawn again
// when that changes. Esc closes it.
#pragma once

#include <QList>
#include <QWidget>

#include "picture_output.h"
#include "report_snapshot.h"
#include "table_export.h"

class QChart;
class QHBoxLayout;
class QPushButton;
class QTableWidget;

// The result tables of a snapshot's report, numbered, in the window's
// language; none before a report.
ResultTables SnapshotTables(const ReportSnapshot& snapshot);

class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartsWindow(QWidget* parent = nullptr);

    // Replaces what the window shows with `snapshot`.
    void ShowReport(const ReportSnapshot& snapshot);
    const ReportSnapshot& Snapshot() const { return m_snapshot; }

    // The area that "复制图片" and "保存图片…" give, and the charts in it.
    QWidget* PictureArea() const { return m_picture; }
    QList<QChart*> Charts() const;
    // The checks table of a forecasting report, else null.
    QTableWidget* ChecksTable() const { return m_checks; }
    QPushButton* ButtonByText(const QString& text) const;
    // Adds a button after the four (a way to another window), showing `zh`
    // in the window's language.
    QPushButton* AddButton(const QString& zh);

    // The numbers behind the charts as tab-separated text ("复制数据").
    QString DataText() const;
    // The checks as the command-line tool's --check prints them ("复制检验");
    // empty for the relational pages.
    QString ChecksText() const;
    PictureSource Picture() const;
    // The report's result tables (numbered) and the whole run for 保存结果文档….
    ResultTables Tables() const { return SnapshotTables(m_snapshot); }
    DocumentSource Document() const;

    // The four buttons.
    void CopyPictureToClipboard();
    void SavePictureToFile();
    void CopyDataToClipboard();
    void CopyChecksToClipboard();

protected:
    // Esc closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ReportSnapshot m_snapshot;
    QHBoxLayout* m_body = nullptr;
    QWidget* m_picture = nullptr;
    QTableWidget* m_checks = nullptr;
    QPushButton* m_copyPicture = nullptr;
    QPushButton* m_savePicture = nullptr;
    QPushButton* m_copyData = nullptr;
    QPushButton* m_copyChecks = nullptr;
    QPushButton* m_exportTables = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};

// "图表与检验 - <page title>" in the window's language.
QString ChartsWindowTitle(int pageIndex);
