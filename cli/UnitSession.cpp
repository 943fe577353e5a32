/*
 * Carries out the editor's conversation with one unit over a UnitLink. Connect finds the unit by
 * an ID TYPE scan, takes its address from the reply, checks the VERSION text against kType and
 * kVersion and reads the lock flag; every later request goes to that address. Most steps go
 * through Ask, which uses the link's retry timings, treats a NAK as failure and leaves the reason
 * in m_error by way of fail. Preset images travel in chunks, each payload led by its chunk index.
 * Commands the model builds are captured by CommandList and sent one at a time, stopping at the
 * first failure.
 */
#include "cli/UnitSession.h"

#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kTypeLength = 12;
constexpr std::size_t kVersionLength = 17;
// Index in the LOCK_PARAM reply whose nonzero value means the unit is locked.
constexpr std::size_t kLockFlagByte = 5;
constexpr int kLastChunk = int(Preset::kLastChunk);
// Bytes in the final chunk after all the full chunks before it; DownloadBank sends only this many
// for that chunk.
constexpr std::size_t kLastChunkBytes =
    Preset::kImageSize - Preset::kLastChunk * Preset::kChunkSize; //!< 35

/// Takes the model's commands instead of sending them, so that the tool sends them one by
/// one and waits for each answer.
class CommandList : public LUnitControlOwner
{
public:
    explicit CommandList(uint8_t address) : m_address(address) {}
    // Commands are kept in the order the model issues them and are sent later by the session
    // through Ask.
    void SendCommand(const LCmd& cmd, bool) override { commands.push_back(cmd); }
    uint8_t UnitAddress() const override { return m_address; }
    bool IsUpdating() const override { return false; }

    std::vector<LCmd> commands;

private:
    uint8_t m_address;
};

/// How long the editor's UnLock window waits for the verdict: four 100 ms ticks.
constexpr int kVerdictWaitMs = 400;

/// The four password bytes as the editor's box makes them: letters upper-cased, at most 4.
std::string PasswordText(const std::string& typed)
{
    // substr copes with shorter input: "ab1" gives "AB1" and "secret" gives "SECR"; characters
    // that are not letters pass through unchanged.
    std::string text = typed.substr(0, 4);
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Printable(const std::string& text)
{
    std::string out;
    // Control and non-ASCII bytes become '?', so the reported version stays one readable line.
    for (char c : text)
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

} // namespace

bool UnitSession::fail(const std::string& text)
{
    m_error = text;
    return false;
}

bool UnitSession::Ask(const LCmd& command, LCmd* reply, int waitMs)
{
    const LinkTimings& t = m_link.timings();
    // A negative waitMs means the default reply wait; the link writes its own failure reason
    // straight into m_error.
    const std::optional<LCmd> answer = m_link.Request(command, waitMs < 0 ? t.replyWaitMs : waitMs,
                                                      t.retryLimit, t.graceWaits, m_error);
    if (!answer)
        return false;
    // The link accepts a NAK as an answer, but here it is a failure that names the refused command
    // code.
    if (answer->code == NAK)
        return fail("the unit refused request " + std::to_string(command.code) + " (NAK)");
    if (reply)
        *reply = *answer;
    return true;
}

bool UnitSession::Connect()
{
    const LinkTimings& t = m_link.timings();
    std::string error;
    // There are no rewrites, and scanWaits - 1 grace waits follow the first wait, so the defaults
    // give five waits of 100 ms in all. The link's reason is dropped for a plain not-found
    // message.
    const std::optional<LCmd> id =
        m_link.Request(CM_MCS_CMD(1, ID_TYPE), t.scanWaitMs, 0, t.scanWaits - 1, error);
    if (!id)
        return fail("Unit not found!!");
    // The reply's source is the address of the unit that answered.
    m_identity.address = id->address;
    LCmd version(0, 0);
    if (!Ask(CM_MCS_CMD(m_identity.address, VERSION), &version))
        return false;
    m_identity.version.assign(version.data.begin(), version.data.end());
    const std::string& v = m_identity.version;
    const char* mismatch = nullptr;
    // Type is checked before version, so a unit of another type gets the type message even when
    // its version also differs.
    if (v.compare(0, kTypeLength, kType) != 0 || v.size() < kTypeLength)
        mismatch = "The Control Unit's Type is UnMatched!!";
    else if (v.size() < kVersionLength || v.compare(0, kVersionLength, kVersion) != 0)
        mismatch = "The Control Unit's Version is UnMatched!!";
    if (mismatch) {
        // Release is sent even on a mismatch, before the failure is reported.
        Release();
        return fail(std::string(mismatch) + " (the unit reports \"" + Printable(v) + "\")");
    }
    LCmd lock(0, 0);
    if (!Ask(CM_MCS_CMD(m_identity.address, LOCK_PARAM), &lock))
        return false;
    // A reply too short to reach the flag byte counts as unlocked.
    m_identity.locked = lock.data.size() > kLockFlagByte && lock.data[kLockFlagByte] != 0;
    return true;
}

void UnitSession::Release()
{
    std::string ignored;
    // Sent to ALL_UNITS with no reply awaited; a write failure is ignored.
    m_link.Send(CM_MCS_CMD(ALL_UNITS, RELEASE), ignored);
}

bool UnitSession::ReadSavedFlags(SavedFlags& saved)
{
    LCmd reply(0, 0);
    if (!Ask(CM_MCS_CMD(m_identity.address, SAVE_FLAG), &reply))
        return false;
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = i < reply.data.size() && reply.data[i] == Preset::kSavedStatus;
    return true;
}

bool UnitSession::ReadPresetNumber(int& number)
{
    LCmd reply(0, 0);
    if (!Ask(CM_MCS_CMD(m_identity.address, PRESET_NUMBER), &reply))
        return false;
    // at throws std::out_of_range if the reply carries no data.
    number = reply.data.at(0);
    return true;
}

bool UnitSession::ReadPresetName(int userIndex, std::string& name)
{
    LCmd reply(0, 0);
    if (!Ask(CM_MCS_CMD(m_identity.address, PRESET_NAME, userIndex), &reply))
        return false;
    // The first payload byte is skipped, and NULs become spaces so that a padded name prints.
    name.assign(reply.data.begin() + 1, reply.data.end());
    std::replace(name.begin(), name.end(), '\0', ' ');
    return true;
}

bool UnitSession::ReadChunks(uint8_t code, const ChunkSink& sink)
{
    for (int chunk = 0; chunk <= kLastChunk; ++chunk) {
        LCmd reply(0, 0);
        if (!Ask(CM_MCS_CMD(m_identity.address, code, chunk), &reply))
            return false;
        sink(reply.data);
    }
    return true;
}

bool UnitSession::readImage(uint8_t code, PresetImage& image)
{
    return ReadChunks(code, [&image](const std::vector<uint8_t>& payload) {
        // payload[0] is the chunk index. Its chunk starts at index times kChunkSize, a chunk past
        // the image is ignored, and the copy is clamped at the image's end.
        const std::size_t start = std::size_t(payload[0]) * Preset::kChunkSize;
        if (start >= image.size())
            return;
        const std::size_t count = std::min(payload.size() - 1, image.size() - start);
        std::copy_n(payload.begin() + 1, count, image.begin() + long(start));
    });
}

bool UnitSession::ReadActivePreset(PresetImage& image)
{
    return readImage(PRESET_DATA, image);
}

bool UnitSession::SelectStoredPreset(int presetNumber)
{
    return Ask(CM_MCS_CMD(m_identity.address, READ_PRESET, presetNumber));
}

bool UnitSession::ReadStoredPreset(int presetNumber, PresetImage& image)
{
    // The stored preset must be selected before ROM_DATA returns its chunks.
    return SelectStoredPreset(presetNumber) && readImage(ROM_DATA, image);
}

bool UnitSession::ApplyPresetFile(const PresetFileImage& image)
{
    CommandList list(m_identity.address);
    LUnitControl model(list);
    // Commands that were acknowledged before a failure stay applied on the unit.
    model.ApplyPresetFileImage(image);
    for (const LCmd& command : list.commands) {
        if (!Ask(command))
            return false;
    }
    return true;
}

bool UnitSession::DownloadBank(const PresetBank& bank, std::vector<int>& written)
{
    const uint8_t address = m_identity.address;
    // The bank is written over factory defaults. Only slots whose byte 1 holds kSavedStatus are
    // sent, with chunk data taken from byte 1 onward.
    if (!Ask(CM_MCS_CMD(address, FACTORY_DEFAULT)))
        return false;
    int last = -1;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = bank[std::size_t(k)];
        if (slot[1] != Preset::kSavedStatus)
            continue;
        for (int chunk = 0; chunk <= kLastChunk; ++chunk) {
            const std::size_t count = chunk == kLastChunk ? kLastChunkBytes : Preset::kChunkSize;
            const uint8_t* bytes = slot.data() + 1 + std::size_t(chunk) * Preset::kChunkSize;
            if (!Ask(CM_MCS_DOWNLOAD(address, k, chunk, count, bytes)))
                return false;
        }
        written.push_back(k);
        last = k;
    }
    // Writing the last user preset leaves the unit on it; the editor then recalls F01.
    if (last + 1 == Preset::kUserPresets &&
        !Ask(CM_MCS_CMD(address, RECALL_PRESET, 0), nullptr, m_link.timings().recallWaitMs))
        return false;
    // SAVE_FLAG is asked last; its reply is not read.
    return Ask(CM_MCS_CMD(address, SAVE_FLAG));
}

bool UnitSession::StorePreset(int userIndex, const std::string& name)
{
    // The active image is fed to the model in the chunk form the unit sends, an index byte and
    // then the data, so that the name payload is built against the current preset. Then the name
    // and the store at userIndex + kFirstUserPreset are sent.
    PresetImage active{};
    if (!ReadActivePreset(active))
        return false;
    CommandList list(m_identity.address);
    LUnitControl model(list);
    for (int chunk = 0; chunk <= kLastChunk; ++chunk) {
        const std::size_t start = std::size_t(chunk) * Preset::kChunkSize;
        const std::size_t end = std::min(start + Preset::kChunkSize, active.size());
        std::vector<uint8_t> payload(1 + end - start, uint8_t(chunk));
        std::copy(active.begin() + long(start), active.begin() + long(end), payload.begin() + 1);
        model.ReceivePresetChunk(payload);
    }
    model.SetPresetName(name);
    const auto payload = model.PresetNamePayload();
    return Ask(CM_MCS_PRESETNAME(m_identity.address, payload.data())) &&
           Ask(CM_MCS_CMD(m_identity.address, STORE_PRESET, userIndex + Preset::kFirstUserPreset));
}

bool UnitSession::RecallPreset(int presetNumber)
{
    // A recall gets the longer recallWaitMs, since the unit takes longer to answer it.
    return Ask(CM_MCS_CMD(m_identity.address, RECALL_PRESET, presetNumber), nullptr,
               m_link.timings().recallWaitMs);
}

bool UnitSession::SetLock(const std::string& password)
{
    if (!Ask(CM_MCS_SET_LOCK(m_identity.address, PasswordText(password).c_str())))
        return false;
    // The lock is recorded only once the unit has acknowledged it.
    m_identity.locked = true;
    return true;
}

bool UnitSession::Unlock(const std::string& password)
{
    std::string error;
    // One 400 ms wait with no rewrites or grace waits, so the password is never sent twice. Any
    // link failure becomes the editor's time-out message.
    const std::optional<LCmd> verdict =
        m_link.Request(CM_MCS_PASS_SUBMIT(m_identity.address, PasswordText(password).c_str()),
                       kVerdictWaitMs, 0, 0, error);
    if (!verdict)
        return fail("Check Time Out!");
    if (verdict->code == NAK)
        return fail("the unit refused the password request (NAK)");
    // Byte 1 holds the verdict: 0 is a wrong password, 1 accepts it, and any other value is
    // reported as it is. at throws if the reply is shorter than two bytes.
    const int result = verdict->data.at(1);
    if (result == 0)
        return fail("Password Error!!");
    if (result != 1)
        return fail("the unit answered the password with " + std::to_string(result));
    m_identity.locked = false;
    // After unlocking, the result is whether SAVE_FLAG is acknowledged.
    return Ask(CM_MCS_CMD(m_identity.address, SAVE_FLAG));
}
