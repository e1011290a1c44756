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

void PromptOpenQzoFile();
void PromptSaveQzoFile();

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
