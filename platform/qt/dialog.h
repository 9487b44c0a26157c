// CDialog: a white page built from a dialog template, deaf to Enter and Esc,
// with push buttons routed to OnCommand and message boxes it owns; on a page
// larger than its base size the controls given a stretch follow its edges.
#pragma once

#include <map>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "dialog_template.h"
#include "message_box.h"

class CEdit;

// How a control follows a page larger than its base size: it moves right and
// down, and grows, by these shares of the extra width and height.
struct PageStretch {
    double moveX = 0, moveY = 0, growX = 0, growY = 0;
};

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

    // The page size at which every control has its template rectangle (the
    // template size until set); on a larger page the stretched controls move
    // and grow by their shares of the difference.
    void SetLayoutBase(const QSize& size);
    // `control` follows the page's extra size as `stretch` says, from its
    // present rectangle (taken at the base size).
    void SetStretch(QWidget* control, const PageStretch& stretch);

protected:
    // BN_CLICKED of push button `id`.
    virtual void OnCommand(int id) { (void)id; }
    // After OnInitDialog: gives controls their stretch (the base: none).
    virtual void StretchControls() {}
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreateControl(const DlgControl& control);
    void ApplyStretch();

    struct Stretched {
        QPointer<QWidget> control;
        QRect base;
        PageStretch stretch;
    };

    const DlgTemplate& m_template;
    std::map<int, QWidget*> m_controls;
    WindowMessageBox m_boxes{this};
    bool m_created = false;
    QSize m_layoutBase;
    std::vector<Stretched> m_stretched;
};

class QGroupBox;
// Lays the group box so that its frame and title surround `inner` (parent
// pixels) without touching it.
void SurroundWithGroupBox(QGroupBox* box, const QRect& inner);

// Paints a widget white (the page brush): background, edits and labels.
void MakeWhite(QWidget* widget);
