import { describe, expect, it } from 'vitest';
import { episodeNumberOf } from '../adapters/common';
import { cutIntoBlocks, entriesUpTo, initialBlock, orderEntries } from './episodeBlocks';

const newestFirst = (count: number, title = (n: number) => `Episode ${n}`) =>
  Array.from({ length: count }, (_, index) => ({ id: `ep-${count - index}`, title: title(count - index) }));

describe('episode blocks', () => {
  it('cuts 120 episodes into 1–50, 51–100 and 101–120 and opens on the newest block', () => {
    const ordered = orderEntries(newestFirst(120), episodeNumberOf);
    const blocks = cutIntoBlocks(ordered, episodeNumberOf);
    expect(blocks.map((block) => block.label)).toEqual(['1–50', '51–100', '101–120']);
    expect(initialBlock(blocks, null)).toBe(2);
    expect(blocks[2]?.entries.map((entry) => entry.id).reverse()[0]).toBe('ep-120');
    expect(entriesUpTo(ordered, 'ep-107')).toHaveLength(107);
  });

  it('opens on the block holding the current episode', () => {
    const blocks = cutIntoBlocks(orderEntries(newestFirst(120), episodeNumberOf), episodeNumberOf);
    expect(initialBlock(blocks, 'ep-60')).toBe(1);
    expect(initialBlock(blocks, 'missing')).toBe(2);
  });

  it('sorts by number when every title has one, keeping the source order for equal numbers', () => {
    const entries = [
      { id: 'b', title: 'Episode 2' },
      { id: 'c', title: 'Episode 3' },
      { id: 'a2', title: 'Episode 1 (uncut)' },
      { id: 'a1', title: 'Episode 1' },
    ];
    expect(orderEntries(entries, episodeNumberOf).map((entry) => entry.id)).toEqual(['a1', 'a2', 'b', 'c']);
  });

  it('keeps the reversed source order when one title has no number, and labels blocks by place', () => {
    const entries = newestFirst(60);
    entries[10] = { id: 'special', title: 'OVA Spesial' };
    const ordered = orderEntries(entries, episodeNumberOf);
    expect(ordered.map((entry) => entry.id)).toEqual(entries.map((entry) => entry.id).reverse());
    const blocks = cutIntoBlocks(ordered, episodeNumberOf);
    expect(blocks.map((block) => block.label)).toEqual(['1–50', '51–60']);
  });

  it('labels a block of one number once', () => {
    expect(cutIntoBlocks([{ id: 'x', title: 'Episode 7' }], episodeNumberOf)[0]?.label).toBe('7');
  });
});
