#!/bin/sh
# Writes the intro clips the building plays on entry (assets/video/intro_N.webm):
# three seconds each of a caption fading in and out over the night sky, with
# a low hum under it. VP8 and Vorbis in WebM, small (320x180, 15 fps), and
# byte-for-byte the same on every run (bit-exact muxing, one thread, fixed seeds).
set -eu
cd "$(dirname "$0")/../.."
OUT=assets/video
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$OUT"

clip() { # number, caption, hum frequency
  ffmpeg -nostdin -loglevel error -y -fflags +bitexact \
    -f lavfi -i "color=c=0x0b0c1e:s=320x180:r=15:d=3" \
    -f lavfi -i "sine=f=$3:r=22050:d=3,volume=0.2" \
    -f lavfi -i "anoisesrc=c=brown:r=22050:a=0.05:seed=$1:d=3" \
    -filter_complex "[0:v]drawbox=x=0:y=130:w=320:h=50:color=0x1c1f3c:t=fill,\
drawtext=fontfile=$FONT:text='$2':fontcolor=0xe6e8ff:fontsize=16:x=(w-tw)/2:y=(h-th)/2-10:\
alpha='if(lt(t,0.6),t/0.6,if(gt(t,2.4),(3-t)/0.6,1))',format=yuv420p[v];\
[1:a][2:a]amix=inputs=2:normalize=0[a]" \
    -map "[v]" -map "[a]" -c:v libvpx -threads 1 -b:v 200k -g 15 -deadline good -cpu-used 4 \
    -c:a libvorbis -ac 1 -b:a 32k -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -fflags +bitexact \
    "$OUT/intro_$1.webm"
}

clip 0 "3 a.m. The building is wide awake." 110
clip 1 "Dogs, drums and a washing machine." 98
clip 2 "Tonight you make them all hush." 123
