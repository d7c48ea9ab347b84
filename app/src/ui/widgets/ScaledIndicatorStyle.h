// The program's style: the platform's, with check-box and radio-button
// indicators that grow with the control's font (the platform keeps them at
// one size, so at the larger font sizes they stood small beside their text).
#pragma once

#include <QProxyStyle>

class ScaledIndicatorStyle : public QProxyStyle {
public:
    ScaledIndicatorStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
