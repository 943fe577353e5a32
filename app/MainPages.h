#pragma once

class QWidget;

/// Each builder puts one page's titled panel and controls on the page. The controls are
/// found later by name, so nothing is handed back.
namespace MainPages {

void buildGainPage(QWidget* page);      //!< gain and limit mirrors of every channel
void buildMusicPage(QWidget* page);     //!< MUSIC input
void buildMicPage(QWidget* page);       //!< MIC input
void buildEffectPage(QWidget* page);    //!< echo, reverb and the effect output
void buildMainPage(QWidget* page);      //!< Main L/R output
void buildCenterPage(QWidget* page);    //!< Center and Aux outputs
void buildSubwooferPage(QWidget* page); //!< Subwoofer output

} // namespace MainPages
