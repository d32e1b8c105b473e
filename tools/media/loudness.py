#!/usr/bin/python3
"""Loudness of sound files, and levelling a clip to a loudness.

    loudness.py FILE...
        prints one line a file: integrated loudness (LUFS), sample peak
        (dBFS), the file
    loudness.py --level TARGET CEILING IN OUT.wav
        brings IN to TARGET LUFS; where that would lift a peak above
        CEILING dBFS, a short look-ahead limiter takes the peak down to it
        (the gain ramps down over 3 ms before it and back over 60 ms after)

Loudness is measured as EBU R128 / ITU-R BS.1770 prescribe for a mono file:
K-weighting (a high shelf and a high pass, computed for the file's own rate),
mean square over 400 ms blocks every 100 ms, the blocks below -70 LUFS left
out, then those more than 10 LU below the rest left out. The files are
decoded by sox, so anything sox reads will do (WAV, MP3)."""
import array
import math
import subprocess
import sys
import wave

ATTACK = 0.003      # s, the gain reaches its lowest at the peak itself
RELEASE = 0.060     # s, then comes back to the clip's gain


def samples(path):
    rate = int(subprocess.run(["soxi", "-r", path], check=True,
                              capture_output=True, text=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point",
                          "-b", "32", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    data = array.array("f")
    data.frombytes(raw)
    if sys.byteorder != "little":
        data.byteswap()
    return rate, data


def k_weighting(rate):
    """The two biquads of BS.1770, derived for any sample rate."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, high_pass


def biquad(x, c):
    b0, b1, b2, a1, a2 = c
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def integrated(rate, data):
    shelf, high_pass = k_weighting(rate)
    weighted = biquad(biquad(data, shelf), high_pass)
    block, step = round(0.4 * rate), round(0.1 * rate)
    # running sums of squares, so each block costs two look-ups
    sums = [0.0]
    total = 0.0
    for v in weighted:
        total += v * v
        sums.append(total)
    powers = [(sums[s + block] - sums[s]) / block
              for s in range(0, len(weighted) - block + 1, step)]

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -math.inf

    gated = [p for p in powers if lufs(p) > -70]
    if not gated:
        return -math.inf
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def peak_db(data):
    peak = max((abs(v) for v in data), default=0.0)
    return 20 * math.log10(peak) if peak > 0 else -math.inf


def limit(rate, data, ceiling):
    """Gain per sample that keeps every sample at or below ceiling (linear):
    for each sample above it, the gain falls in a straight line from 1 to
    what that sample needs over ATTACK before it, and rises back over
    RELEASE after; where ramps overlap the lowest one holds."""
    gain = [1.0] * len(data)
    attack, release = round(ATTACK * rate), round(RELEASE * rate)
    for k, v in enumerate(data):
        if abs(v) <= ceiling:
            continue
        need = ceiling / abs(v)
        for n in range(max(0, k - attack), min(len(data), k + release + 1)):
            ramp = (k - n) / attack if n < k else (n - k) / release
            g = need + (1 - need) * ramp
            if g < gain[n]:
                gain[n] = g
    return [v * g for v, g in zip(data, gain)]


def level(target, ceiling, source, out):
    rate, data = samples(source)
    factor = 10 ** ((target - integrated(rate, data)) / 20)
    data = limit(rate, [v * factor for v in data], 10 ** (ceiling / 20))
    pcm = array.array("h", (max(-32767, min(32767, round(v * 32767)))
                            for v in data))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def main(args):
    if args[:1] == ["--level"]:
        target, ceiling, source, out = args[1:]
        level(float(target), float(ceiling), source, out)
        return
    for path in args:
        rate, data = samples(path)
        print(f"{integrated(rate, data):.2f} {peak_db(data):.2f} {path}")


if __name__ == "__main__":
    main(sys.argv[1:])
