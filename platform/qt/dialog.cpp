// CDialog: pages laid out from dialog templates.
#include "dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "edit.h"
#include "qt_string.h"
#include "ug_ctrl.h"
#include "ui_text.h"

namespace {
QString Text(const DlgControl& c) { return c.text ? QString::fromWCharArray(c.text) : QString(); }

bool IsEnterOrEsc(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
}  // namespace

void SurroundWithGroupBox(QGroupBox* box, const QRect& inner) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // Room for the frame line (two pixels in raised styles) and a small gap.
    constexpr int kLine = 2, kGap = 2;
    const int left = frame.left() + kLine + kGap;
    const int top = qMax(frame.top() + kLine, label.bottom() + 1) + kGap;
    const int right = box->width() - 1 - frame.right() + kLine + kGap;
    const int bottom = box->height() - 1 - frame.bottom() + kLine + kGap;
    box->setGeometry(inner.adjusted(-left, -top, right, bottom));
}

void MakeWhite(QWidget* widget) {
    QPalette pal = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, role, Qt::white);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

CDialog::CDialog(const DlgTemplate& tmpl) : m_template(tmpl) {
    MakeWhite(this);
    setAttribute(Qt::WA_StyledBackground, false);
}

CDialog::~CDialog() = default;

void CDialog::Create(QWidget* parent) {
    if (m_created) return;
    m_created = true;
    setParent(parent);
    QFont pageFont = font();
    pageFont.setPixelSize(m_template.fontPt >= 9 ? 12 : 11);
    setFont(pageFont);
    const QRect size = DluToPixels(0, 0, m_template.w, m_template.h, m_template.fontPt);
    // Created at the template size; the tab control moves it to its page rectangle.
    resize(size.size());
    m_layoutBase = size.size();
    for (int i = 0; i < m_template.count; ++i) {
        const DlgControl& c = m_template.controls[i];
        QWidget* w = CreateControl(c);
        if (!w) continue;
        if (c.id != -1) m_controls[c.id] = w;
    }
    OnInitDialog();
    StretchControls();
}

void CDialog::SetLayoutBase(const QSize& size) {
    m_layoutBase = size;
    ApplyStretch();
}

void CDialog::SetStretch(QWidget* control, const PageStretch& stretch) {
    if (!control) return;
    m_stretched.push_back({control, control->geometry(), stretch});
    ApplyStretch();
}

void CDialog::ApplyStretch() {
    const int extraX = qMax(0, width() - m_layoutBase.width());
    const int extraY = qMax(0, height() - m_layoutBase.height());
    // Each edge moves by its share, so that controls that share an edge keep sharing it.
    const auto edge = [](int at, int extra, double share) { return at + qRound(extra * share); };
    for (const Stretched& s : m_stretched) {
        if (!s.control) continue;
        const PageStretch& k = s.stretch;
        s.control->setGeometry(QRect(
            QPoint(edge(s.base.left(), extraX, k.moveX), edge(s.base.top(), extraY, k.moveY)),
            QPoint(edge(s.base.right(), extraX, k.moveX + k.growX), edge(s.base.bottom(), extraY, k.moveY + k.growY))));
    }
}

void CDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyStretch();
}

QWidget* CDialog::CreateControl(const DlgControl& c) {
    const QRect rect = DluToPixels(c.x, c.y, c.w, c.h, m_template.fontPt);
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(this);
        SetUiText(button, Text(c));
        button->setAutoDefault(false);
        const int id = c.id;
        // However the button is pressed (mouse, accelerator, Space), a value
        // still in a grid's editor goes into its cell before the handler runs.
        connect(button, &QPushButton::clicked, this, [this, id] {
            CommitOpenEdits();
            OnCommand(id);
        });
        w = button;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new CEdit(this);
        edit->setFrame((c.style & kStyleBorder) != 0);
        edit->setFocusPolicy((c.style & kStyleTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        MakeWhite(edit);
        w = edit;
        break;
    }
    case ControlKind::MultiEdit: {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly((c.style & kStyleReadOnly) != 0);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setVerticalScrollBarPolicy((c.style & kStyleVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        edit->setHorizontalScrollBarPolicy((c.style & kStyleHScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        edit->setFrameShape((c.style & kStyleBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
        // Tab stops every 32 horizontal dialog units, as in a dialog's edit.
        edit->setTabStopDistance(DluToPixels(0, 0, 32, 0, m_template.fontPt).width());
        // Read-only text stays selectable and copyable with keyboard and mouse.
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        MakeWhite(edit);
        MakeWhite(edit->viewport());
        w = edit;
        break;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(this);
        SetUiText(label, Text(c));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        MakeWhite(label);
        w = label;
        break;
    }
    case ControlKind::GroupBox:
        w = new QGroupBox(this);
        SetUiText(w, Text(c));
        break;
    case ControlKind::Bitmap: {
        // The picture control takes the bitmap's natural size.
        auto* label = new QLabel(this);
        const QPixmap pixmap(Text(c));
        label->setPixmap(pixmap);
        MakeWhite(label);
        label->setGeometry(QRect(rect.topLeft(), pixmap.size()));
        label->show();
        return label;
    }
    case ControlKind::TabControl: return nullptr;  // created by the owning dialog itself
    }
    w->setGeometry(rect);
    w->show();
    return w;
}

void CDialog::CommitOpenEdits() {
    for (CUGCtrl* grid : findChildren<CUGCtrl*>()) grid->CommitOpenEditor();
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

CEdit* CDialog::GetEdit(int id) const { return dynamic_cast<CEdit*>(GetDlgItem(id)); }

int CDialog::ShowMessage(const CString& text, const CString& caption, unsigned flags) {
    return m_boxes.ShowMessage(text, caption, flags);
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    if (IsEnterOrEsc(event)) {
        if (event->key() == Qt::Key_Escape) OnCancel();
        else OnOK();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
