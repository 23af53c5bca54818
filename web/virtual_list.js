// A single-selection list box that draws only the rows in view, so that a
// listing of 25,000 rows costs a few dozen elements however far it scrolls.
// Rows all have one height. Linked lists follow each other pixel for pixel
// while one scrolls, so that they show the same rows at every moment; a
// scroll ends on a whole row, and the mouse wheel moves by whole rows.
//
// For screen readers the list is a listbox whose options carry their place
// in the whole listing (aria-posinset, aria-setsize), and the focused list
// names its current row by aria-activedescendant; that row is always drawn.

const kWheelRows = 3;  // rows per wheel notch, as the window scrolls
const kNotchPixels = 100;  // what a browser reports for one notch

export class VirtualList {
    constructor(element, { rowHeight = 16, lang = null } = {}) {
        this.element = element;
        this.rowHeight = rowHeight;
        this.count = 0;
        this.textOf = () => '';
        this.lang = lang;
        this.selectedIndex = -1;   // -1: nothing selected
        this.currentIndex = 0;     // the row the focus frame is on
        this.onUserScroll = null;  // (list) => void, on wheel and scroll bar
        this.onUserSelect = null;  // (list) => void, on click and keys
        this.spacer = document.createElement('div');
        this.spacer.className = 'spacer';
        element.appendChild(this.spacer);
        this.pool = [];
        this.programmaticTop = -1;
        this.userScrolled = false;  // the last scroll was the user's
        this.wheelRest = 0;         // wheel rows not yet scrolled
        element.addEventListener('scroll', () => this.scrolled());
        element.addEventListener('scrollend', () => this.scrollEnded());
        element.addEventListener('wheel', (e) => this.wheel(e), { passive: false });
        element.addEventListener('mousedown', (e) => this.mouseDown(e));
        element.addEventListener('keydown', (e) => this.keyDown(e));
        element.addEventListener('focus', () => this.render());
        element.addEventListener('blur', () => this.render());
        // A row too wide for the list shows its whole text when hovered.
        element.addEventListener('mouseover', (e) => {
            const row = e.target.closest('.row');
            if (row) row.title = row.scrollWidth > row.clientWidth ? row.textContent : '';
        });
        // A list whose height changes (a small screen turned) shows other rows.
        new ResizeObserver(() => this.setRowsHeight()).observe(element);
        this.render();
    }

    // Replaces every row; the list shows row 0 at the top, nothing selected.
    setRows(count, textOf, lang = null) {
        this.count = count;
        this.textOf = textOf;
        this.lang = lang;
        this.selectedIndex = -1;
        this.currentIndex = 0;
        this.setRowsHeight();
        this.setTopIndex(0);
        this.render();
    }

    // Room for the rows, and a little more, so that the last scroll
    // position, too, has a whole row at the top.
    setRowsHeight() {
        const view = this.element.clientHeight;
        const rest = (this.rowHeight - (view % this.rowHeight)) % this.rowHeight;
        const height = this.count * this.rowHeight + (this.count * this.rowHeight > view ? rest : 0);
        this.spacer.style.height = `${height}px`;
        this.render();
    }

    get visibleRows() { return Math.max(1, Math.floor(this.element.clientHeight / this.rowHeight)); }
    get topIndex() { return Math.round(this.element.scrollTop / this.rowHeight); }
    get maxTop() { return Math.max(0, this.element.scrollHeight - this.element.clientHeight); }

    // Scrolls to a pixel position without counting as the user's scrolling.
    setScrollTop(top) {
        top = Math.max(0, Math.min(top, this.maxTop));
        if (this.element.scrollTop === top) return;
        this.programmaticTop = top;
        this.element.scrollTop = top;
        this.render();
    }

    // Scrolls to a top row without counting as the user's scrolling.
    setTopIndex(index) {
        this.setScrollTop(Math.max(0, Math.min(index, Math.max(0, this.count - this.visibleRows))) * this.rowHeight);
    }

    // Selects a row from code: scrolls just far enough to show it, raises no event.
    select(index) {
        if (index < 0 || index >= this.count) return;
        this.selectedIndex = index;
        this.currentIndex = index;
        const top = this.topIndex;
        if (index < top) this.setTopIndex(index);
        else if (index >= top + this.visibleRows) this.setTopIndex(index - this.visibleRows + 1);
        this.render();
    }

    scrolled() {
        const byCode = this.element.scrollTop === this.programmaticTop;
        this.programmaticTop = -1;
        this.userScrolled = !byCode;
        this.render();
        if (!byCode && this.onUserScroll) this.onUserScroll(this);
    }

    // A scroll by the scroll bar ends on a whole row, and the lists that
    // follow this one end there too.
    scrollEnded() {
        if (!this.userScrolled) return;
        this.userScrolled = false;
        const top = this.element.scrollTop;
        const whole = Math.min(Math.round(top / this.rowHeight) * this.rowHeight, this.maxTop);
        if (whole === top) return;
        this.setScrollTop(whole);
        if (this.onUserScroll) this.onUserScroll(this);
    }

    // The wheel moves by whole rows, as in the window.
    wheel(event) {
        if (event.ctrlKey || event.deltaY === 0) return;  // Ctrl+wheel zooms the page
        event.preventDefault();
        const perPixel = kWheelRows / kNotchPixels;
        const rows = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? event.deltaY
            : event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? event.deltaY * this.visibleRows
                : event.deltaY * perPixel;
        this.wheelRest += rows;
        const whole = Math.trunc(this.wheelRest);
        if (whole === 0) return;
        this.wheelRest -= whole;
        const before = this.element.scrollTop;
        this.setScrollTop((this.topIndex + whole) * this.rowHeight);
        if (this.element.scrollTop !== before && this.onUserScroll) this.onUserScroll(this);
    }

    userSelect(index) {
        if (this.count === 0) return;
        index = Math.max(0, Math.min(index, this.count - 1));
        const changed = index !== this.selectedIndex;
        this.select(index);
        if (changed && this.onUserSelect) this.onUserSelect(this);
    }

    mouseDown(event) {
        if (event.button !== 0) return;
        const rect = this.element.getBoundingClientRect();
        // A press on the scroll bar scrolls; only the rows' area selects.
        if (event.clientX - rect.left >= this.element.clientWidth) return;
        const y = event.clientY - rect.top - this.element.clientTop + this.element.scrollTop;
        const index = Math.floor(y / this.rowHeight);
        if (index >= 0 && index < this.count) this.userSelect(index);
    }

    keyDown(event) {
        if (this.count === 0 || event.altKey) return;
        // With nothing selected, the first move selects the row of the focus frame.
        const from = this.selectedIndex < 0 ? this.currentIndex : this.selectedIndex;
        const step = this.selectedIndex < 0 ? 0 : 1;
        const page = Math.max(1, this.visibleRows - 1);
        const target = {
            ArrowDown: from + step, ArrowUp: from - step, PageDown: from + page * step,
            PageUp: from - page * step, Home: 0, End: this.count - 1,
        }[event.key];
        if (target === undefined) {
            if (event.key === ' ' && this.selectedIndex < 0) this.userSelect(from);
            return;
        }
        event.preventDefault();
        this.userSelect(target);
    }

    rowId(index) { return `${this.element.id}-row-${index}`; }

    // The element of row `index`, from the pool.
    draw(row, index) {
        row.hidden = false;
        row.id = this.rowId(index);
        row.style.top = `${index * this.rowHeight}px`;
        row.dataset.index = index;
        row.textContent = this.textOf(index);
        if (this.lang) row.lang = this.lang; else row.removeAttribute('lang');
        row.classList.toggle('selected', index === this.selectedIndex);
        row.setAttribute('aria-selected', index === this.selectedIndex ? 'true' : 'false');
        row.setAttribute('aria-posinset', String(index + 1));
        row.setAttribute('aria-setsize', String(this.count));
        row.classList.toggle('current', index === this.currentIndex);
    }

    render() {
        const first = Math.floor(this.element.scrollTop / this.rowHeight);
        const shown = Math.max(0, Math.min(this.count - first, this.visibleRows + 2));
        // The current row is drawn even out of view: a screen reader follows it.
        const currentApart = this.count > 0 && (this.currentIndex < first || this.currentIndex >= first + shown);
        const wanted = shown + (currentApart ? 1 : 0);
        while (this.pool.length < wanted) {
            const row = document.createElement('div');
            row.className = 'row';
            row.setAttribute('role', 'option');
            this.spacer.appendChild(row);
            this.pool.push(row);
        }
        this.pool.forEach((row, k) => {
            if (k < shown) this.draw(row, first + k);
            else if (k === shown && currentApart) this.draw(row, this.currentIndex);
            else {
                row.hidden = true;
                row.removeAttribute('id');
            }
        });
        if (this.count > 0 && document.activeElement === this.element) {
            this.element.setAttribute('aria-activedescendant', this.rowId(this.currentIndex));
        } else {
            this.element.removeAttribute('aria-activedescendant');
        }
    }
}
