#pragma once
// The field editor's file dialogs: Qt's own (not the desktop's), for field
// files "*.dat". They are built when the player first asks for one, since
// a file dialog is costly to build and lists its folder.
#include <QFileDialog>

// A file dialog named `name` for field files, a child of `parent`. Its
// file-name completion popup goes when the dialog closes and stays away
// while the dialog is hidden.
QFileDialog* MakeEditorFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode);
