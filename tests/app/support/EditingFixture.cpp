#include "app/support/EditingFixture.h"

#include "model/PresetImage.h"

void EditingTest::load(const PresetRecord& record)
{
    receive(record);
    window->RefreshFromModel();
    window->sent.clear();
}

void EditingTest::receive(const PresetRecord& record)
{
    // The five PRESET DATA chunks of the record, as the unit would send them.
    const PresetImage image = PackPresetImage(record);
    for (std::size_t chunk = 0; chunk <= Preset::kLastChunk; ++chunk) {
        std::vector<uint8_t> payload{static_cast<uint8_t>(chunk)};
        for (std::size_t i = chunk * Preset::kChunkSize;
             i < std::min(image.size(), (chunk + 1) * Preset::kChunkSize); ++i)
            payload.push_back(image[i]);
        window->model().ReceivePresetChunk(payload);
    }
}
