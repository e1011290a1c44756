#pragma once

namespace qz {

// The commands of the File menus. Each asks for a file, and changes nothing when the user cancels or the file
// is refused.

void StartNewPolyModel();
void PromptOpenAnyAsQzp();
void PromptOpenQzpFile();
void PromptSaveQzpFile();
void PromptOpenQzmFile();
void PromptSaveQzmFile();

void PromptImportDxfFile();
void PromptImportLwoFile();
void PromptImportMqoFile();
void PromptImportMxFile();
void PromptImportRokFile();
void PromptImportXFile();
void PromptExportLwoFile();
void PromptExportMxFile();
void PromptExportXFile();

// In the 3D editor, opens "0.QZP" or "0.QZO" from the folder of the file that was last opened or saved.
void QuickLoad();

void PromptOpenQzoFile();
void PromptSaveQzoFile();

void StartNewBoneModel2D();
void PromptOpenQzbFile();
void PromptSaveQzbFile();

void StartNewObject2D();
void PromptOpenQzaFile();
void PromptSaveQzaFile();

void PromptOpenQzcFile();
void PromptSaveQzcFile();
void PromptLoadCollisionMesh();
void PromptLoadBackgroundModel();

void PromptOpenQzvFile();
void PromptSaveQzvFile();

}  // namespace qz
