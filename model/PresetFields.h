#pragma once

#include "model/PresetImage.h"

#include <cstddef>
#include <string>
#include <vector>

/// Every parameter of a preset image as the tool shows, compares and exchanges it: where it
/// sits in the image, what the user calls it and how its code reads in engineering units.
namespace PresetFields {

/// One parameter of the preset image.
struct Field
{
    std::string section;           //!< "MIC", "MUSIC", "Main L/R", ..., "Effects", "General"
    std::string label;             //!< "PEQ 2 frequency", within its section
    std::string path;              //!< JSON path below the preset object: "mic.peq.1.freq"
    std::size_t offset;            //!< first byte in the whole preset image (0..194)
    int width;                     //!< 1, or 2 for a 16-bit value stored high byte first
    std::string (*text)(int code); //!< the code in the user's terms
};

/// Image offset of the first field that a preset file leaves out (input select).
constexpr std::size_t kLiveFieldsOffset = 192;

/// The fields after the name, in image order: name + 1 (FBT level) to the mute flag.
const std::vector<Field>& All();

/// The value of a field in a whole preset image.
int ValueOf(const Field& field, const PresetImage& image);
/// Stores value into a whole preset image (the low byte, or the low 16 bits high first).
void Store(const Field& field, int value, PresetImage& image);
/// The largest value a field of this width can hold.
int MaxOf(const Field& field);

/// The 7 name characters of an image, as the file holds them.
std::string NameOf(const PresetImage& image);
/// The image of a preset file image: status byte 0, live fields 0.
PresetImage FromFileImage(const PresetFileImage& file);

/// "Name", then section, label and text of every field, one line each, for a person.
/// withLive adds input select, key shift and mute (a unit file's presets hold them).
std::string Describe(const PresetImage& image, bool withLive);

/// One difference between two images.
struct Difference
{
    std::string what; //!< "MIC PEQ 2 frequency"
    std::string a;    //!< text in the first image
    std::string b;    //!< text in the second image
};

/// The fields that differ between a and b, name first, in image order.
std::vector<Difference> Compare(const PresetImage& a, const PresetImage& b, bool withLive);

} // namespace PresetFields
