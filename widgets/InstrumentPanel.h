#pragma once

#include <QFrame>

/// A bevelled panel with a title strip across its top, framing the controls of one page.
/// The titles are plain properties so the language switch can replace them; a second title
/// may sit at the right end of the strip.
class InstrumentPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(QString RightTitle READ rightTitle WRITE setRightTitle)

public:
    static constexpr int kTitleHeight = 22; //!< height of the title strip

    /// An untitled panel; children below the strip are left to the owner to place.
    explicit InstrumentPanel(QWidget* parent = nullptr);

    /// Title at the left of the strip.
    QString title() const { return m_title; }
    /// Replaces the title at the left of the strip.
    void setTitle(const QString& title);
    /// Title at the right of the strip.
    QString rightTitle() const { return m_rightTitle; }
    /// Replaces the title at the right of the strip (empty shows none).
    void setRightTitle(const QString& title);
    /// The title strip's rectangle.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_rightTitle;
};
