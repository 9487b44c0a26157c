// Table files into a grid: a file dropped on a cell, opened from the menu, or
// copied in a file manager and pasted, goes in through the grid's paste from
// that cell, or on a grid of one row as its series. The file is read off the
// GUI thread.
#pragma once

#include <functional>
#include <string>

#include <QString>

class grid_control;
struct TableFile;

// Why a table file could not be read, as one sentence for a message.
QString TableFileReason(const TableFile& file);

// Starts reading the file at `path`; once read, its cells are pasted from
// (col, row) exactly as pasting the same text there would, as one undo step.
// A grid of one row reads a file holding one series (a column or a row of
// numbers, see row_series.h) as that series, from its first cell.
// A file that cannot be read (also one too large for memory) shows one
// message naming it and the reason, and leaves the grid unchanged. While a
// read runs the cursor is busy and the grid takes no second file. Returns
// false when no read was started.
bool PasteFileIntoGrid(grid_control* grid, const QString& path, int col, int row);

// Lets `grid` take one dropped file; several files or a folder get a message.
void EnableFileDrops(grid_control* grid);

// The paste command: when the clipboard holds the address of an existing
// local file (also in a file manager's own format), the file is read and
// pasted from the current cell; otherwise the clipboard text is pasted.
void PasteTextOrFile(grid_control* grid);

// The local file paths on the clipboard in the formats file managers use
// (URLs, x-special/gnome-copied-files), empty when there are none or when one
// of them is not an existing file.
QStringList ClipboardFiles();

// Replaces the file reader (tests); null restores LoadTableFile.
using TableFileReader = std::function<TableFile(const std::string& path)>;
void SetTableFileReader(TableFileReader reader);
