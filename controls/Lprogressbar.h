#pragma once

#include <QColor>
#include <QFrame>
#include <array>
#include <vector>

/// A segmented bar meter: a vertical stack of coloured segments in three groups (top,
/// middle, bottom), lit from the bottom up as the position rises. Each group has an unlit
/// and a lit colour. Only segments whose state changes are repainted.
class LProgressBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor FirstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor SecondColor READ secondColor WRITE setSecondColor)
    Q_PROPERTY(QColor ThirdColor READ thirdColor WRITE setThirdColor)
    Q_PROPERTY(int FirstNum READ firstNum WRITE setFirstNum)
    Q_PROPERTY(int SecondNum READ secondNum WRITE setSecondNum)
    Q_PROPERTY(int ThirdNum READ thirdNum WRITE setThirdNum)
    Q_PROPERTY(int Position READ position WRITE setPosition)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(QColor LFirstColor READ litFirstColor WRITE setLitFirstColor)
    Q_PROPERTY(QColor LSecondColor READ litSecondColor WRITE setLitSecondColor)
    Q_PROPERTY(QColor LThirdColor READ litThirdColor WRITE setLitThirdColor)

public:
    /// Largest count of one group; more segments than pixels would show nothing anyway.
    static constexpr int kMaxGroupSegments = 1024;

    /// 14 x 132, black, five segments (1 + 1 + 3), Max 100, position 0.
    explicit LProgressBar(QWidget* parent = nullptr);

    /// @name Property getters: unlit and lit colours, counts top first, value range.
    ///@{
    QColor firstColor() const { return m_unlit[0]; }
    QColor secondColor() const { return m_unlit[1]; }
    QColor thirdColor() const { return m_unlit[2]; }
    QColor litFirstColor() const { return m_lit[0]; }
    QColor litSecondColor() const { return m_lit[1]; }
    QColor litThirdColor() const { return m_lit[2]; }
    int firstNum() const { return m_num[0]; }
    int secondNum() const { return m_num[1]; }
    int thirdNum() const { return m_num[2]; }
    int position() const { return m_position; }
    int maximum() const { return m_max; }
    int minimum() const { return m_min; }
    ///@}
    /// Total number of segments.
    int segmentCount() const { return static_cast<int>(m_shown.size()); }
    /// Colour segment k (1..N from the top) shows now; invalid outside.
    QColor segmentColor(int k) const;

    /// Repaints every segment of the group in the new unlit colour.
    void setFirstColor(const QColor& color);
    void setSecondColor(const QColor& color);
    void setThirdColor(const QColor& color);
    /// Repaints the segments of the group that show the old lit colour.
    void setLitFirstColor(const QColor& color);
    void setLitSecondColor(const QColor& color);
    void setLitThirdColor(const QColor& color);
    /// Rebuilds the segments with all of them unlit; the position is kept but not shown
    /// until it changes.
    void setFirstNum(int count);
    void setSecondNum(int count);
    void setThirdNum(int count);
    /// Moves to the value limited to Min..Max and lights the matching segments; a repeated
    /// value does nothing.
    void setPosition(int value);
    /// Value that lights every segment; at least 1 and at least Min.
    void setMaximum(int value);
    /// Lowest value; at most Max.
    void setMinimum(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUnlit(int group, const QColor& color);
    void setLit(int group, const QColor& color);
    void setNum(int group, int count);
    void rebuild();
    void showLit(int litCount);
    void recolour(int k, const QColor& color);
    int groupOf(int k) const;

    std::vector<QColor> m_shown; // colour of each segment, top first
    std::array<QColor, 3> m_unlit{QColor(128, 0, 0), QColor(128, 128, 0), QColor(0, 128, 0)};
    std::array<int, 3> m_num{1, 1, 3};
    int m_position = 0;
    std::array<QColor, 3> m_lit{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    int m_max = 100;
    int m_min = 0;
};
