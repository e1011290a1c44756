/*
 * Lets the user pick a video's compressor, quality and key frame interval. The widgets themselves
 * hold the state: Chosen reads it from them, and EnableSettings uses Chosen to disable what does
 * not apply to the compressor.
 */
#include <QDialogButtonBox>
#include <QFormLayout>

#include "platform/ui/compression_chooser_private.h"

namespace qz::ui {

using media::Compressor;

CompressionChooser::CompressionChooser(QWidget* owner) : QDialog(owner) {
    constexpr int kLongestKeyFrameInterval = 600;
    const media::Compression defaults;
    // In the order of Compressor.
    compressor_.addItems({"全フレーム ( 未圧縮 )", "Motion JPEG", "MPEG-4"});
    quality_.setRange(0, media::kBestQuality);
    quality_.setValue(defaults.quality);
    keyFrameInterval_.setRange(1, kLongestKeyFrameInterval);
    keyFrameInterval_.setValue(defaults.keyFrameInterval);
    keyFrameInterval_.setSuffix(" フレームごと");

    // The dialog deletes the buttons and the form as its children. The three inputs are members,
    // which are destroyed before that happens.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("圧縮プログラム", &compressor_);
    form->addRow("圧縮の品質", &quality_);
    form->addRow("キーフレーム", &keyFrameInterval_);
    form->addRow(buttons);
    compressor_.setFocus();

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&compressor_, &QComboBox::currentIndexChanged, this, &CompressionChooser::EnableSettings);
    // The signal comes only with a change, so the first state is set here.
    EnableSettings();
}

media::Compression CompressionChooser::Chosen() const {
    // The index is taken as the enum value, so the list and Compressor must change together.
    // Disabled settings are returned as well.
    return {static_cast<Compressor>(compressor_.currentIndex()), quality_.value(), keyFrameInterval_.value()};
}

void CompressionChooser::EnableSettings() {
    quality_.setEnabled(Chosen().compressor != Compressor::NONE);
    keyFrameInterval_.setEnabled(Chosen().compressor == Compressor::MPEG4);
}

}  // namespace qz::ui
