// The session stands on its own: without a main window it judges the unit, keeps the
// on-line state as a value and says so through its signals.
#include "app/session/UnitSession.h"
#include "app/support/FakePrompts.h"
#include "link/Commands.h"
#include "link/Lcmd.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

std::vector<uint8_t> FrameFromUnit(uint8_t code, const std::string& text)
{
    LCmd reply(0, code);
    reply.data.assign(text.begin(), text.end());
    std::vector<uint8_t> frame = reply.Encode();
    frame[2] = 1; // from the unit
    return frame;
}

TEST(UnitSession, TheVersionReplyDecidesTheOnLineStateAndTheSignalsSayIt)
{
    struct Case
    {
        const char* version;
        bool online;
        int boxes;
    };
    const Case cases[] = {
        {"4RE VARIZIRO K470 extra", true, 0},
        {"4RE VARIZIRO K471", false, 1},
        {"4RE", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        FakePrompts prompts;
        QWidget window;
        UnitSession session(prompts, window);
        session.attachReplies();
        QSignalSpy online(&session, &UnitSession::onlineChanged);
        QSignalSpy logged(&session, &UnitSession::frameLogged);

        session.OnLinkFrame(FrameFromUnit(REPLY_VERSION, c.version));
        EXPECT_EQ(session.isOnline(), c.online);
        EXPECT_EQ(online.count(), c.online ? 1 : 0);
        EXPECT_EQ(int(prompts.boxes.size()), c.boxes);
        ASSERT_EQ(logged.count(), 1);
        EXPECT_EQ(logged.at(0).at(0).toString(), QStringLiteral("VERSION"));
        // A rejected unit is let go outside the frame handler.
        EXPECT_EQ(session.offLineTimer()->isActive(), !c.online);
    }
}

} // namespace
