// CDialog: a fixed-size white page built from a dialog template, deaf to
// Enter and Esc, with push buttons routed to OnCommand and message boxes it owns.
#pragma once

#include <map>

#include <QWidget>

#include "dialog_template.h"
#include "message_box.h"

class CEdit;

class CDialog : public QWidget {
    Q_OBJECT
public:
    explicit CDialog(const DlgTemplate& tmpl);
    ~CDialog() override;

    // Creates the window as a child of `parent` at its template size, builds the
    // template's controls and runs OnInitDialog once.
    void Create(QWidget* parent);
    virtual bool OnInitDialog() { return true; }

    // The control with this id, or null.
    QWidget* GetDlgItem(int id) const;
    // The edit with this id, or null.
    CEdit* GetEdit(int id) const;

    // A modal box owned by this page (or the test hook).
    int ShowMessage(const CString& text, const CString& caption, unsigned flags);
    IMessageBox& Boxes() { return m_boxes; }

    // Writes what is typed in any open in-cell editor of the page's grids
    // into its cell and closes the editor.
    void CommitOpenEdits();

    // Enter and Esc do nothing on a page.
    virtual void OnOK() {}
    virtual void OnCancel() {}

protected:
    // BN_CLICKED of push button `id`.
    virtual void OnCommand(int id) { (void)id; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateControl(const DlgControl& control);

    const DlgTemplate& m_template;
    std::map<int, QWidget*> m_controls;
    WindowMessageBox m_boxes{this};
    bool m_created = false;
};

class QGroupBox;
// Lays the group box so that its frame and title surround `inner` (parent
// pixels) without touching it.
void SurroundWithGroupBox(QGroupBox* box, const QRect& inner);

// Paints a widget white (the page brush): background, edits and labels.
void MakeWhite(QWidget* widget);
