#pragma once

#include <QString>

class BindingTable;

/// The number shown beside the key-shift pipes: how many steps the music is shifted.
namespace KeyNumber {

/// Text of a key shift code 0..10: "+3" above no shift (5), "0" at it, "-2" below.
QString text(int key);
/// Writes the key's text into the table's key number, if it has one.
void show(const BindingTable& table, int key);

} // namespace KeyNumber
