// The picture of progress as SVG: answers a day as bars and the share of
// them right as a line, over the last DAYS_SHOWN days, as the window draws it.
export const DAYS_SHOWN = 28;
const NS = 'http://www.w3.org/2000/svg';
const BARS = '#5b8fd0';
const SHARE = '#2e8b3c';
const GRID = '#dddddd';

function element(name, attributes, text) {
    const e = document.createElementNS(NS, name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
    if (text !== undefined) e.textContent = text;
    return e;
}

// A round top of the answers' scale, at or above `most`.
function scaleTop(most) {
    for (const step of [1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000]) {
        if (most <= step * 4) return step * 4;
    }
    return Math.ceil(most / 1000) * 1000;
}

// The tally of each shown day, oldest first.
export function shownDays(days, today) {
    const byDay = new Map(days.map((d) => [d.day, d]));
    return Array.from({ length: DAYS_SHOWN }, (_, i) => {
        const day = today - DAYS_SHOWN + 1 + i;
        return byDay.get(day) ?? { day, answers: 0, right: 0 };
    });
}

const dateOf = (day) => {
    const date = new Date(day * 86400000);
    return `${String(date.getUTCDate()).padStart(2, '0')}.${String(date.getUTCMonth() + 1).padStart(2, '0')}.`;
};

export function drawChart(svg, days, today) {
    svg.replaceChildren();
    const [width, height] = [600, 220];
    const plot = { left: 44, top: 28, right: width - 48, bottom: height - 26 };
    const plotHeight = plot.bottom - plot.top;
    const shown = shownDays(days, today);
    const most = Math.max(0, ...shown.map((d) => d.answers));
    const top = scaleTop(Math.max(most, 1));
    svg.append(element('rect', { x: 0, y: 0, width, height, fill: '#fff' }));
    svg.append(element('rect', { x: plot.left, y: 8, width: 12, height: 10, fill: BARS }));
    svg.append(element('text', { x: plot.left + 16, y: 17, 'font-size': 12 }, 'Antworten je Tag'));
    svg.append(element('line', { x1: plot.left + 140, y1: 13, x2: plot.left + 154, y2: 13, stroke: SHARE, 'stroke-width': 2 }));
    svg.append(element('text', { x: plot.left + 158, y: 17, 'font-size': 12 }, 'Anteil richtig'));
    for (let i = 0; i <= 4; i++) {
        const y = plot.bottom - (plotHeight * i) / 4;
        svg.append(element('line', { x1: plot.left, y1: y, x2: plot.right, y2: y, stroke: GRID }));
        svg.append(element('text', { x: plot.left - 4, y: y + 4, 'font-size': 11, 'text-anchor': 'end', fill: '#555' }, String((top * i) / 4)));
        svg.append(element('text', { x: plot.right + 4, y: y + 4, 'font-size': 11, fill: '#555' }, `${25 * i} %`));
    }
    const slot = (plot.right - plot.left) / shown.length;
    const points = [];
    shown.forEach((d, i) => {
        const x = plot.left + slot * i;
        if (d.answers > 0) {
            const barHeight = (plotHeight * d.answers) / top;
            svg.append(element('rect', {
                class: 'bar', 'data-day': d.day, 'data-answers': d.answers, 'data-right': d.right,
                x: x + slot * 0.15, y: plot.bottom - barHeight, width: slot * 0.7, height: barHeight, fill: BARS,
            }));
            points.push([x + slot / 2, plot.bottom - (plotHeight * d.right) / d.answers]);
        }
        if ((shown.length - 1 - i) % 7 === 0) {
            svg.append(element('text', { x: x + slot / 2, y: plot.bottom + 16, 'font-size': 11, 'text-anchor': 'middle', fill: '#555' }, dateOf(d.day)));
        }
    });
    if (points.length > 0) {
        svg.append(element('polyline', { points: points.map((p) => p.join(',')).join(' '), fill: 'none', stroke: SHARE, 'stroke-width': 2 }));
        for (const [cx, cy] of points) svg.append(element('circle', { cx, cy, r: 3, fill: SHARE }));
    }
    svg.append(element('rect', { x: plot.left, y: plot.top, width: plot.right - plot.left, height: plotHeight, fill: 'none', stroke: '#b0b0b0' }));
    if (most === 0) {
        svg.append(element('text', { x: (plot.left + plot.right) / 2, y: (plot.top + plot.bottom) / 2, 'font-size': 13, 'text-anchor': 'middle', fill: '#555' },
            'Noch keine Antworten in diesen vier Wochen'));
    }
}
