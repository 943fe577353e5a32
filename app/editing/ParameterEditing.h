#pragma once

#include "app/editing/EditingBindings.h"
#include "app/editing/OtherSlotCurves.h"
#include "model/PresetRecord.h"
#include "response/Fprocess.h"

#include <QObject>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class LUnitControl;
class LUnitControlOwner;

/// Everything between the main window's parameter controls, the model and the response
/// curves: the binding table the pages fill, the change handlers, the refresh from the
/// model, the six response computations and the editing of the curves with the mouse. The
/// window builds it before its pages and hands every control event to it.
class ParameterEditing : public QObject
{
public:
    /// Sends what the handlers send beside the model's setters through sender, the model's
    /// owner; sender must outlive it.
    explicit ParameterEditing(LUnitControlOwner& sender);
    ~ParameterEditing() override;

    /// The table the page builders add their rows to.
    BindingTable& bindings() { return m_table; }
    const BindingTable& bindings() const { return m_table; }

    /// Makes the response computation of each channel whose graph a page has registered
    /// since; call again after a page is built.
    void createPlots();
    /// Connects every bound control and graph not yet connected to its handler and lets
    /// their value boxes take typed values; call once the model exists, and again after a
    /// page is built.
    void connectHandlers();
    /// What builds the page of a channel whose graph does not exist yet, when its response
    /// computation is asked for.
    void setChannelDemand(std::function<void(int channel)> demand) { m_demand = std::move(demand); }
    /// Draws record's curves faintly behind the graphs, those built later included: the
    /// A/B slot not shown.
    void showOtherSlot(const PresetRecord& record) { m_otherSlot.show(record); }

    /// @name The updating flag: raised while the window is set from the model, so that the
    /// model stores without sending and the handlers leave the model alone.
    ///@{
    bool isUpdating() const { return m_updating; }
    void setUpdating(bool updating) { m_updating = updating; }
    /// Raises the flag for its lifetime and then puts back what it was.
    class UpdatingScope
    {
    public:
        explicit UpdatingScope(ParameterEditing& editing)
            : m_editing(editing), m_was(editing.m_updating)
        {
            editing.m_updating = true;
        }
        ~UpdatingScope() { m_editing.m_updating = m_was; }
        UpdatingScope(const UpdatingScope&) = delete;
        UpdatingScope& operator=(const UpdatingScope&) = delete;

    private:
        ParameterEditing& m_editing;
        bool m_was;
    };
    ///@}

    /// @name Control handlers. sender is the control that raised the event; one that is not
    /// bound to one of params is ignored.
    ///@{
    /// A track bar moved: text, model, twin and curve as its row says.
    void sliderChanged(QObject* sender, std::initializer_list<Param> params);
    /// A limit up-down is clicked towards requested; it ends where the handler leaves it.
    void limitChanging(QObject* sender, int requested, std::initializer_list<Param> params);
    /// A check box or radio group changed.
    void choiceChanged(QObject* sender, std::initializer_list<Param> params);
    /// Something changed in a PEQ band editor: its current band goes to the curve and model.
    void peqChanged(QObject* sender);
    /// A key button (Tag 0 up, 1 normal, 2 down).
    void keyClicked(QObject* sender);
    /// The mute panel.
    void muteClicked();
    ///@}

    /// Sets every control from the model without sending, then redraws every curve.
    void refresh();
    /// Sets bands 0.. of a channel as an import or a copy gives them, with their bypass bits
    /// (cleared where bypass has no entry), then sends every band appended.
    void applyPeqBands(int channel, const std::vector<PeqBand>& bands,
                       const std::vector<bool>& bypass);

    /// @name Response curves.
    ///@{
    /// The response computation of channel 0..5 (its page built first if it was not yet),
    /// or nullptr for another value.
    Plot* plot(int channel) const;
    /// Puts every band of the channel's PEQ editor on its curve.
    void showPeq(int channel);
    /// Puts one band on the channel's curve: its section (flat when bypassed) and marker.
    void showBand(int channel, int band, double gain, double hz, double q, int type, bool bypass);
    /// Puts the channel's high-pass or low-pass at a frequency index on its curve; an index
    /// of 0 switches a high-pass off, its handle staying at the lowest corner.
    void showFilter(int channel, CurvePart part, int index);
    /// Puts the channel's high-pass or low-pass as the model holds it on its curve; nothing
    /// where the channel's graph has no such filter.
    void showModelFilter(int channel, CurvePart part);
    /// Puts every part of a channel, from its PEQ editor and the model's filters, on its
    /// curve and redraws it.
    void showChannel(int channel);
    /// Sums the channel's slots and hands the total to its graph.
    void redraw(int channel);
    ///@}

    /// @name Curve editing; X and Y are relative to the graph that sent the event.
    ///@{
    void mouseDown(QObject* sender, Qt::MouseButton button, int x, int y);
    void mouseMove(QObject* sender, int x, int y);
    void mouseUp();
    /// The marker being dragged, -1 when none.
    int selectedMarker = -1;
    ///@}

    /// The key shift the key buttons step from, -1 until it is first taken from the model.
    int keyWorkingValue() const { return m_keyValue; }

    /// Gives the editing the model it works on; once, before connectHandlers().
    void setModel(LUnitControl& model);
    LUnitControl& model() const;
    /// Where a short notice for the user goes (the window's status bar).
    void setNoticeShown(std::function<void(const QString&)> show);
    /// Shows a short notice for the user, such as why a gain stopped.
    void showNotice(const QString& text) const;

private:
    void stepKey(int button);
    void connectSliders(std::size_t firstRow);
    void connectChoices(std::size_t firstRow, const std::vector<int>& newChannels);
    void connectCurveEditing(const std::vector<int>& newChannels);

    LUnitControlOwner& m_sender;
    LUnitControl* m_model = nullptr;
    std::function<void(const QString&)> m_showNotice;
    BindingTable m_table;
    OtherSlotCurves m_otherSlot{m_table};
    mutable std::array<std::unique_ptr<Plot>, 6> m_plots;
    std::function<void(int channel)> m_demand;
    std::size_t m_connectedRows = 0;          //!< rows whose controls are connected
    std::array<bool, 6> m_channelConnected{}; //!< graph and PEQ editor connected
    bool m_keysConnected = false;
    bool m_muteConnected = false;
    bool m_updating = false;
    int m_keyValue = -1;       //!< key working value; -1 until first taken from the model
    bool m_clampGuard = false; //!< a subwoofer band is being corrected to 300.8 Hz
};
