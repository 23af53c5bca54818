// A single-selection list box that draws only the rows in view, so that a
// listing of 25,000 rows costs a few dozen elements however far it scrolls.
// Rows all have one height; the list is linked to others by row index.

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
        element.addEventListener('scroll', () => this.scrolled());
        element.addEventListener('mousedown', (e) => this.mouseDown(e));
        element.addEventListener('keydown', (e) => this.keyDown(e));
        // A row too wide for the list shows its whole text when hovered.
        element.addEventListener('mouseover', (e) => {
            const row = e.target.closest('.row');
            if (row) row.title = row.scrollWidth > row.clientWidth ? row.textContent : '';
        });
        this.render();
    }

    // Replaces every row; the list shows row 0 at the top, nothing selected.
    setRows(count, textOf, lang = null) {
        this.count = count;
        this.textOf = textOf;
        this.lang = lang;
        this.selectedIndex = -1;
        this.currentIndex = 0;
        this.spacer.style.height = `${count * this.rowHeight}px`;
        this.setTopIndex(0);
        this.render();
    }

    get visibleRows() { return Math.max(1, Math.floor(this.element.clientHeight / this.rowHeight)); }
    get topIndex() { return Math.round(this.element.scrollTop / this.rowHeight); }

    // Scrolls to a top row without counting as the user's scrolling.
    setTopIndex(index) {
        const top = Math.max(0, Math.min(index, Math.max(0, this.count - this.visibleRows))) * this.rowHeight;
        if (this.element.scrollTop === top) return;
        this.programmaticTop = top;
        this.element.scrollTop = top;
        this.render();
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
        this.render();
        if (!byCode && this.onUserScroll) this.onUserScroll(this);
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

    render() {
        const first = Math.floor(this.element.scrollTop / this.rowHeight);
        const shown = Math.min(this.count - first, this.visibleRows + 2);
        while (this.pool.length < Math.max(0, shown)) {
            const row = document.createElement('div');
            row.className = 'row';
            row.setAttribute('role', 'option');
            this.spacer.appendChild(row);
            this.pool.push(row);
        }
        this.pool.forEach((row, k) => {
            const index = first + k;
            if (k >= shown) {
                row.hidden = true;
                return;
            }
            row.hidden = false;
            row.style.top = `${index * this.rowHeight}px`;
            row.dataset.index = index;
            row.textContent = this.textOf(index);
            if (this.lang) row.lang = this.lang; else row.removeAttribute('lang');
            row.classList.toggle('selected', index === this.selectedIndex);
            row.setAttribute('aria-selected', index === this.selectedIndex ? 'true' : 'false');
            row.classList.toggle('current', index === this.currentIndex);
        });
    }
}
