// Replies outside the start-up chain: acknowledgements and their follow-ups, replies too
// short for their handlers, damaged frames, numbers out of range, and the debug log.
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

/// On-line with the chain done and the line idle; polls held off.
class RepliesTest : public SessionTest
{
protected:
    void SetUp() override
    {
        window->session().times.pollInterval = 60000;
        connectAndLoad(unit);
        ASSERT_TRUE(WaitUntil([&] { return !window->link()->IsBusy(); }));
        sentBefore = unit.requests().size();
    }

    /// Sends frame from the unit unasked, waits until the editor has taken it and returns
    /// its line in the debug log.
    QString inject(const Bytes& frame)
    {
        const int lines = LogLines(*window).size();
        unit.write(frame);
        if (!WaitUntil([&] { return LogLines(*window).size() > lines; }))
            return QString();
        return LogLines(*window).at(lines);
    }
    /// From now on the unit refuses every request, so no answer starts a chain of its own.
    void refuseEverything()
    {
        unit.setAnswer([](const LCmd&, const Bytes&) { return UnitFrame(1, NAK); });
    }
    /// Waits until the editor has nothing in flight.
    bool waitIdle()
    {
        return WaitUntil([&] { return !window->link()->IsBusy(); });
    }
    /// Frames the editor wrote since SetUp.
    std::vector<LCmd> sentSince() const
    {
        return {unit.requests().begin() + long(sentBefore), unit.requests().end()};
    }

    UnitOnPty& unit = addUnit();
    std::size_t sentBefore = 0;
};

TEST_F(RepliesTest, AckRunsTheFollowUpOfThePendingOperationOnce)
{
    struct Case
    {
        PendingOperation pending;
        int code;                                        // -1: nothing is sent
        int byte;                                        // -1: no payload
        PendingOperation after = PendingOperation::None; // what the follow-up leaves pending
    };
    const Case cases[] = {
        {PendingOperation::None, -1, -1},
        {PendingOperation::AwaitingUnlock, -1, -1},
        {PendingOperation::Recall, PRESET_DATA, 0},
        {PendingOperation::Store, STORE_PRESET, 6,
         PendingOperation::StoreWritten}, // its ACK starts the read-back
        {PendingOperation::FactoryDefault, SAVE_FLAG, -1},
        {PendingOperation::UploadStep, ROM_DATA, 0},
    };
    window->session().currentPresetNumber = 6;
    refuseEverything();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.pending));
        const std::size_t before = unit.requests().size();
        window->session().pending.set(c.pending);
        window->setReplyWaitTime(3000);
        EXPECT_EQ(inject(UnitFrame(1, ACK)), QStringLiteral("ACK"));
        EXPECT_EQ(window->session().pending.current(), c.after);
        if (c.code < 0) {
            EXPECT_FALSE(window->link()->IsBusy()) << "nothing was queued";
            EXPECT_EQ(unit.requests().size(), before);
            continue;
        }
        // The unit refuses the follow-up, which ends the exchange.
        ASSERT_TRUE(WaitUntil([&] { return LogLines(*window).back() == QLatin1String("NAK"); }));
        ASSERT_EQ(unit.requests().size(), before + 1);
        const LCmd& sent = unit.requests()[before];
        EXPECT_EQ(sent.code, c.code);
        EXPECT_EQ(sent.address, 1);
        EXPECT_EQ(sent.data, c.byte < 0 ? Bytes{} : Bytes{uint8_t(c.byte)});
        EXPECT_EQ(window->link()->ReplyWaitTime(), 2000) << "the usual wait again";
    }
}

TEST_F(RepliesTest, RepliesTooShortForTheirHandlersAreLoggedAndIgnored)
{
    // Handlers that other windows attach get the same protection.
    int probeCalls = 0;
    for (uint8_t code : {REPLY_PASSWORD, REPLY_LEVEL_SHOW, REPLY_ROM_DATA, REPLY_DOWNLOAD_PRESET})
        window->session().replies.attach(code, [&](uint8_t, const Bytes&) { ++probeCalls; });
    const LUnitControl& model = window->model();
    const PresetRecord record = model.record();
    const SavedFlags saved = model.savedFlags();
    const int preset = window->session().currentPresetNumber;

    struct Case
    {
        uint8_t code;
        std::size_t length;
    };
    const Case cases[] = {
        {REPLY_SAVE_FLAG, 15},      {REPLY_SAVE_FLAG, 0},   {REPLY_PRESET_NAME, 7},
        {REPLY_LOCK_PARAM, 5},      {REPLY_PASSWORD, 1},    {REPLY_PRESET_NUMBER, 0},
        {REPLY_LEVEL_SHOW, 35},     {REPLY_PRESET_DATA, 0}, {REPLY_ROM_DATA, 0},
        {REPLY_DOWNLOAD_PRESET, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LogWordOf(c.code));
        const QString line = inject(UnitFrame(1, c.code, Bytes(c.length, 0xFF)));
        EXPECT_TRUE(line.startsWith(QLatin1String(LogWordOf(c.code)))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("too short"))) << line.toStdString();
    }
    EXPECT_EQ(probeCalls, 0);
    EXPECT_TRUE(sentSince().empty());
    EXPECT_TRUE(model.record() == record);
    EXPECT_EQ(model.savedFlags(), saved);
    EXPECT_EQ(window->session().currentPresetNumber, preset);
    EXPECT_EQ(window->session().pending.current(), PendingOperation::None);
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));

    // Long enough, the same replies reach their handlers.
    inject(UnitFrame(1, REPLY_PASSWORD, Bytes{0, 1}));
    EXPECT_EQ(probeCalls, 1);
}

TEST_F(RepliesTest, FrameWithAWrongTrailerIsDropped)
{
    Bytes frame = UnitFrame(1, REPLY_PRESET_NUMBER, Bytes{2});
    frame[frame.size() - 2] = 0x04;
    const int lines = LogLines(*window).size();
    unit.write(frame);
    // A good frame after it shows the damaged one was taken and dropped.
    EXPECT_EQ(inject(UnitFrame(1, NAK)), QStringLiteral("NAK"));
    EXPECT_EQ(LogLines(*window).size(), lines + 1);
    EXPECT_TRUE(sentSince().empty());
    EXPECT_NE(window->session().currentPresetNumber, 2);
}

TEST_F(RepliesTest, PresetNumbersAndNameIndexesOutOfRangeAreNotTaken)
{
    window->session().currentPresetNumber = 7;
    refuseEverything();
    inject(UnitFrame(1, REPLY_PRESET_NAME, Bytes{20, 'A', 'B', 'C', 0, 0, 0, 0}));
    EXPECT_TRUE(sentSince().empty());

    // The number is not taken, but the names and the preset are still read.
    inject(UnitFrame(1, REPLY_PRESET_NUMBER, Bytes{20}));
    EXPECT_EQ(window->session().currentPresetNumber, 7);
    ASSERT_TRUE(WaitUntil([&] { return !sentSince().empty(); }));
    EXPECT_EQ(sentSince().front().code, PRESET_NAME);
    EXPECT_EQ(sentSince().front().data, Bytes{0});
    ASSERT_TRUE(WaitUntil([&] { return LogLines(*window).back() == QLatin1String("NAK"); }));

    // Indexes 16..19 name no user preset; the chain moves on to the preset data.
    const std::size_t before = unit.requests().size();
    inject(UnitFrame(1, REPLY_PRESET_NAME, Bytes{17, 'A', 'B', 'C', 0, 0, 0, 0}));
    ASSERT_TRUE(WaitUntil([&] { return unit.requests().size() > before; }));
    EXPECT_EQ(unit.requests()[before].code, PRESET_DATA);
    EXPECT_EQ(unit.requests()[before].data, Bytes{0});
}

TEST_F(RepliesTest, AChunkIndexNotAskedForIsAskedAgainNotTaken)
{
    unit.unit().Feed(CM_MCS_GAIN(1, 0, 0, 66).Encode());
    int lastChunks = 0;
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        // The last chunk first comes back with an index the editor never asked for, as a
        // damaged index byte (with a checksum that happens to hold) would bring it.
        if (request.code == PRESET_DATA && request.data == Bytes{4} && ++lastChunks == 1) {
            Bytes payload(41, 0);
            payload[0] = 9;
            return UnitFrame(1, REPLY_PRESET_DATA, payload);
        }
        return std::nullopt;
    });
    window->session().pending.set(PendingOperation::Recall);
    inject(UnitFrame(1, ACK));
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("PRESET DATA")) == 5; }));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(lastChunks, 2) << "the last chunk was asked for again at once";
    EXPECT_EQ(logCount(QStringLiteral("PRESET DATA (damaged: asked again)")), 1);
    EXPECT_EQ(window->model().record(), unit.activeRecord());
}

TEST_F(RepliesTest, DebugLogKeepsTheNewestLinesAndClearEmptiesIt)
{
    const Bytes nak = UnitFrame(1, NAK);
    const Bytes ack = UnitFrame(1, ACK);
    for (int i = 0; i < DeviceSession::kDebugLogLines + 10; ++i)
        window->OnLinkFrame(nak);
    window->OnLinkFrame(ack);
    const QStringList lines = LogLines(*window);
    EXPECT_EQ(lines.size(), DeviceSession::kDebugLogLines);
    EXPECT_EQ(lines.back(), QStringLiteral("ACK"));
    window->widgets().bnClear->click();
    EXPECT_TRUE(LogLines(*window).isEmpty());
}

} // namespace
