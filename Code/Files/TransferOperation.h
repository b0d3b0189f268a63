#pragma once
// What TransferGame and TransferEditorField do with their file.

enum class Transfer { Save, Load };
