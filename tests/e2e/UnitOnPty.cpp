#include "UnitOnPty.h"

#include "link/Commands.h"
#include "model/PresetImage.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

UnitOnPty::UnitOnPty(UnitSettings settings) : m_unit(std::move(settings))
{
    if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    // Raw before the editor opens it, and the slave stays open here: with no slave open
    // the master reads a hang-up between two connections of the editor.
    termios tio{};
    tcgetattr(m_slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
    m_path = QString::fromLocal8Bit(ttyname(m_slave));
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readMaster(); });
}

UnitOnPty::~UnitOnPty()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void UnitOnPty::closeMaster()
{
    // Possibly called from the notifier's own signal: let the loop delete it, but stop it
    // watching the descriptor now, before the number can be reused.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void UnitOnPty::write(const Bytes& bytes)
{
    std::size_t done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            throw std::runtime_error("pty write failed");
        done += std::size_t(n);
    }
}

void UnitOnPty::readMaster()
{
    uint8_t chunk[512];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            return;
        const std::vector<SimExchange> exchanges = m_unit.Feed(chunk, std::size_t(n));
        bool answered = false;
        for (const SimExchange& exchange : exchanges) {
            // Bytes of a further frame read together with an answered one were written
            // before the answer went out.
            if (answered)
                m_overlapped = true;
            answered = answer(exchange);
        }
        if (answered && m_unit.PartialFrameBytes() > 0)
            m_overlapped = true;
    }
}

bool UnitOnPty::answer(const SimExchange& exchange)
{
    std::optional<LCmd> request = LCmd::Decode(exchange.request);
    if (!request)
        return false;
    // Decode reads the source; of a request the destination is what matters.
    request->address = exchange.request[3];
    m_requests.push_back(*request);
    if (m_onRequest)
        m_onRequest(*request);
    std::optional<Bytes> replacement;
    if (m_answer)
        replacement = m_answer(*request, exchange.reply);
    const Bytes& reply = replacement ? *replacement : exchange.reply;
    write(reply);
    return !reply.empty();
}

namespace {

PresetRecord readByEditor(const UnitImage& image)
{
    PresetRecord record;
    UnpackPresetImage(image, record);
    return record;
}

} // namespace

PresetRecord UnitOnPty::activeRecord() const
{
    return readByEditor(m_unit.activePreset());
}

PresetRecord UnitOnPty::storedRecord(int number) const
{
    return readByEditor(m_unit.preset(number));
}

std::vector<LCmd> UnitOnPty::requestsWithoutPolls() const
{
    std::vector<LCmd> result;
    for (const LCmd& request : m_requests) {
        if (request.code != POLL)
            result.push_back(request);
    }
    return result;
}

int UnitOnPty::countOf(uint8_t code) const
{
    int count = 0;
    for (const LCmd& request : m_requests)
        count += request.code == code ? 1 : 0;
    return count;
}

Bytes UnitFrame(uint8_t source, uint8_t code, const Bytes& payload)
{
    Bytes frame;
    frame.reserve(payload.size() + LCmd::kFrameOverhead);
    for (uint8_t byte :
         {uint8_t(0x10), uint8_t(0x02), source, uint8_t(0), uint8_t(payload.size() + 1), code})
        frame.push_back(byte);
    for (uint8_t byte : payload)
        frame.push_back(byte);
    frame.push_back(0x10);
    frame.push_back(0x03);
    uint8_t sum = 0;
    for (uint8_t byte : frame)
        sum ^= byte;
    frame.push_back(sum);
    return frame;
}
