#pragma once

#include <QString>
#include <map>
#include <vector>

class LUnitControl;

/// The kinds of file the editor asks the user for, each with a folder of its own: a
/// customer's preset files do not live beside the exported curves.
enum class FileKind
{
    Presets, ///< preset files, opened and saved
    Units,   ///< unit files, read for a download and written by an upload
    Filters, ///< filter settings imported and exported
    Curves,  ///< response curves exported as pictures or tables
    Reports, ///< installation reports
    Traces,  ///< session traces
};

/// The folder last used for each kind of file, where that kind's dialogs open next.
class FileFolders
{
public:
    /// Every kind, in a fixed order.
    static const std::vector<FileKind>& Kinds();
    /// The settings key of kind's folder.
    static QString Key(FileKind kind);
    /// The user's documents folder, or the home folder where there is none.
    static QString Documents();

    /// The folder last used for kind; empty when none was.
    QString last(FileKind kind) const;
    /// Makes folder the one last used for kind (empty forgets it).
    void setLast(FileKind kind, const QString& folder);
    /// Keeps the folder of a file the user chose for kind.
    void remember(FileKind kind, const QString& chosenFile);
    /// Where kind's dialog opens: the folder last used while it still exists, otherwise
    /// the documents folder; never the program's own folder.
    QString startFolder(FileKind kind) const;

    bool operator==(const FileFolders& other) const { return m_last == other.m_last; }

private:
    std::map<FileKind, QString> m_last;
};

/// A name to offer when saving: name trimmed, with the characters a file name cannot hold
/// (or should not: separators, wildcards, quotes, control characters, a leading dot) made
/// "_", then " - detail" when detail is given, then "." and extension. An empty name gives
/// "preset".
QString SafeFileName(const QString& name, const QString& extension, const QString& detail = {});
/// SafeFileName of the active preset's name.
QString PresetFileName(const LUnitControl& model, const QString& extension,
                       const QString& detail = {});
/// Makes the program's own folder the current folder again, after file dialogs, transfers
/// and sessions that may have moved it.
void MakeProgramFolderCurrent();
