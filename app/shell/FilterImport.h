#pragma once

class TfmMain;

/// File > Import Filters…: asks for an equaliser file (filter settings text, equaliser
/// configuration or YAML), shows the review of what it becomes on a channel, and on OK sets
/// that channel's bands. A file that cannot be read is reported; Cancel changes nothing.
void ImportFilters(TfmMain& window);

/// The channel whose page the main window shows; MIC when the page is not one channel's.
int ShownChannel(const TfmMain& window);
