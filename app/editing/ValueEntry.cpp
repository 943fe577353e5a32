#include "app/editing/ValueEntry.h"

#include "app/editing/ParameterEditing.h"
#include "app/editing/TypedValue.h"
#include "controls/Lupdown.h"
#include "model/Scales.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace {

// Tries a typed text against the shown one; does nothing for text that is no value.
using Apply = std::function<void(const QString& typed, const QString& shown)>;

// One editable value box. The program's own writes to the box are its shown text; what the
// user types replaces it only through the control's handler.
class BoxEntry : public QObject
{
public:
    BoxEntry(QLineEdit* box, Apply apply)
        : QObject(box), m_box(box), m_shown(box->text()), m_apply(std::move(apply))
    {
        box->setReadOnly(false);
        // Clicked into, not tabbed through: the pages' keyboard order stays the sliders'.
        box->setFocusPolicy(Qt::ClickFocus);
        box->installEventFilter(this);
        // Writes from code leave the box unmodified; the user's typing marks it modified.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!m_box->isModified())
                m_shown = m_box->text();
        });
        connect(box, &QLineEdit::editingFinished, this, &BoxEntry::finish);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_box->isModified()) {
            restore();
            return true;
        }
        return false;
    }

private:
    void finish()
    {
        if (!m_box->isModified())
            return;
        m_apply(m_box->text(), m_shown);
        // A handler that ran has written the box; otherwise nothing moved.
        if (m_box->isModified())
            restore();
    }

    void restore() { m_box->setText(m_shown); }

    QLineEdit* m_box;
    QString m_shown;
    Apply m_apply;
};

void entry(QWidget* box, Apply apply)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        new BoxEntry(edit, std::move(apply));
}

// A slider's box: moving the bar runs the handler a drag runs.
Apply sliderApply(QAbstractSlider* slider, std::vector<PositionText> scales)
{
    return [bar = QPointer<QAbstractSlider>(slider),
            scales = std::move(scales)](const QString& typed, const QString& shown) {
        if (!bar)
            return;
        if (const auto p =
                TypedValue::positionOf(typed, shown, bar->minimum(), bar->maximum(), scales))
            bar->setValue(*p);
    };
}

// A limit's box: the up-down's own click handler decides where the limit ends.
Apply limitApply(ParameterEditing& editing, LUpDown* control, Param param)
{
    return [&editing, upDown = QPointer<LUpDown>(control), param](const QString& typed,
                                                                  const QString& shown) {
        if (!upDown)
            return;
        const std::vector<PositionText> scales{
            [](int position) { return Scales::LimitTextClicked(position); }};
        if (const auto p =
                TypedValue::positionOf(typed, shown, upDown->minimum(), upDown->maximum(), scales))
            editing.limitChanging(upDown, *p, {param});
    };
}

} // namespace

namespace ValueEntry {

void attach(ParameterEditing& editing, std::size_t firstRow)
{
    const std::vector<Binding>& rows = editing.bindings().rows();
    for (std::size_t i = firstRow; i < rows.size(); ++i) {
        const Binding& row = rows[i];
        if (auto* bar = qobject_cast<QAbstractSlider*>(row.control)) {
            if (!row.text)
                continue;
            std::vector<PositionText> own{row.text};
            if (row.secondText)
                own.push_back(row.secondText);
            entry(row.box, sliderApply(bar, own));
            if (row.secondBox)
                entry(row.secondBox, sliderApply(bar, {row.secondText, row.text}));
        } else if (auto* upDown = qobject_cast<LUpDown*>(row.control)) {
            entry(row.box, limitApply(editing, upDown, row.param));
        }
    }
}

} // namespace ValueEntry
