#include "example_script.h"

#include "script/source_text.h"

namespace qz {
namespace {

// The language has no comments, but passes over any line that it does not understand.
constexpr char kScript[] = R"(; 矢印キーで、くまが歩きます。
Var x
Var z
Var 向き
Var 炎

ImgLoad 0 爆発.png
Folder System
PolyLoad 0 コリジョンキャラ.QZP

CameraS 0 20 -50
CameraE 0 8 0
LightPos -30 60 -80

*ループ
Key Left
	x = x - 0.25
	向き = 90
End
Key Right
	x = x + 0.25
	向き = -90
End
Key Up
	z = z + 0.25
	向き = 180
End
Key Down
	z = z - 0.25
	向き = 0
End
PolyPos 0 x 0 z
PolyAng 0 向き 0 0

; 炎は、くまについて動きます。
炎 = x * 12
炎 = 炎 + 288
ImgDraw 0 炎 400

Font 10 10 矢印キーで移動、F6で停止
ScreenDraw
Go *ループ
)";

}  // namespace

Bytes MakeExampleScript() {
    return WriteSourceText({kScript});
}

}  // namespace qz
