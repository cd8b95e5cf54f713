#!/usr/bin/env python3
"""Independent model of the tool profile values the tests use beyond the worked
examples: involute crossings by bisection (not the stepping searches), the tool
tooth's geometry, the full radii. Standard library only; prints the values."""
from math import acos, atan, cos, pi, sin, tan

DEG = 57.2957795130823


def t(a):
    return tan(a / DEG)


def inv(a):
    return tan(a / DEG) - a / DEG


def gear(z, x, mn, beta, ibn0):
    """Cut tooth of an external gear: reference and base diameter, psi(xg0), st0*."""
    at = atan(t(20) / cos(beta / DEG)) * DEG
    d = mn * z / cos(beta / DEG)
    xg0 = x - ibn0 / (2 * sin(20 / DEG))
    psi = (pi / 2 + 2 * xg0 * t(20)) / z + inv(at)
    return dict(at=at, d=d, db=d * cos(at / DEG), xg0=xg0, psi=psi, st0=(psi - inv(at)) * d / mn, mn=mn, beta=beta)


def segment(g, alfa_n, y):
    """Involute cut by a rack segment of normal angle alfa_n leaving the main flank
    at ordinate y: (base diameter, psi), transverse angle atan(tan a / cos beta)."""
    a = atan(t(alfa_n) / cos(g["beta"] / DEG)) * DEG
    base = g["d"] * cos(a / DEG)
    return base, (g["st0"] + 2 * (y + g["xg0"]) * (t(a) - t(g["at"]))) * g["mn"] / g["d"] + inv(a)


def theta(flank, D):
    base, psi = flank
    return psi - inv(acos(base / D) * DEG)


def crossing(f1, f2, lo, hi):
    h = lambda D: theta(f1, D) - theta(f2, D)
    assert h(lo) * h(hi) < 0
    for _ in range(200):
        m = (lo + hi) / 2
        lo, hi = (m, hi) if (h(m) < 0) == (h(lo) < 0) else (lo, m)
    return lo


def main():
    C = gear(37, 0.25, 5, 12.5, 0.03)
    main_c = (C["db"], C["psi"])
    relief = segment(C, 18, -0.4)
    print("C root relief 0.4/18: exact Dspf %.6f" % crossing(main_c, relief, relief[0] * 1.00001, 195))

    # A chamfer (z 12, x -0.5, mn 2, Hpf0* 0.1, 55 deg) already inside the flank at db + 0.1 mn.
    g = gear(12, -0.5, 2, 0, 0)
    D = g["db"] + 0.2
    print("chamfer inside the flank at the start:", theta(segment(g, 55, 0.1), D) < theta((g["db"], g["psi"]), D))

    # Chamfer hob of C (Hpf0* 0.8, 55 deg, rho_f0s* 0.1) along a tip relief 0.5/22:
    # the chamfer line through its start on the relief segment.
    H, a, hp, tau, rho = 0.5, 22.0, 0.8, 55.0, 0.1
    xK = pi / 4 - H * t(20) - (hp - H) * t(a)
    y_eq = (pi / 4 - xK - hp * t(tau)) / (t(20) - t(tau))
    chamfer, tip_relief = segment(C, tau, y_eq), segment(C, a, H)
    Dpa0 = crossing(chamfer, tip_relief, tip_relief[0] * 1.001 + 0.5, 201.99)
    y1 = hp + (xK - rho * cos(tau / DEG)) / t(tau)
    cos_bb = cos(atan(t(12.5) * cos(C["at"] / DEG)))
    spa_n = Dpa0 / 2 * (theta(main_c, Dpa0) - theta(tip_relief, Dpa0)) * C["db"] / Dpa0 * cos_bb
    print("C chamfers along the tip relief: Dpa0 %.6f y1 %.12f Hf0 %.12f SpaN %.7f Dspa %.5f" % (
        Dpa0, y1, y1 + rho * (1 - sin(tau / DEG)), spa_n, crossing(main_c, tip_relief, C["db"] * 1.01, Dpa0)))

    # Base circle of the root relief -0.2/19 on pinion B.
    B = gear(20, 0, 1, 0, 0.02)
    print("B relief -0.2/19: base %.6f" % segment(B, 19, 0.2)[0])


if __name__ == "__main__":
    main()
