/*
 * Declares a dialog that holds its three input widgets by value and returns a media::Compression
 * through Chosen.
 */
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include "platform/media/compression.h"

namespace qz::ui {

class CompressionChooser : public QDialog {
public:
    explicit CompressionChooser(QWidget* owner);

    media::Compression Chosen() const;

private:
    void EnableSettings();

    QComboBox compressor_;
    QSpinBox quality_;
    QSpinBox keyFrameInterval_;
};

}  // namespace qz::ui
