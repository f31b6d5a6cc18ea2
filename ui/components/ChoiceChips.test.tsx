import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ChoiceChips, type Choice } from './ChoiceChips';

const QUALITIES: readonly Choice<number | null>[] = [
  { value: null, label: 'Otomatis' },
  { value: 720, label: '720p' },
  { value: 480, label: '480p' },
];

afterEach(cleanup);

describe('ChoiceChips', () => {
  it.each([
    ['view', 'group', 'button', 'aria-pressed'],
    ['setting', 'radiogroup', 'radio', 'aria-checked'],
  ] as const)('as a %s: a %s of %s chips, only the chosen one marked by %s', (kind, group, chip, mark) => {
    render(
      <ChoiceChips choices={QUALITIES} chosen={720} onChoose={() => {}} kind={kind} label="Kualitas" className="" />,
    );
    const chips = screen.getAllByRole(chip, { name: /p$|Otomatis/ });
    expect(screen.getByRole(group, { name: 'Kualitas' })).toBeTruthy();
    expect(chips.map((element) => element.getAttribute(mark))).toEqual(['false', 'true', 'false']);
  });

  it('chooses on every press, the chosen chip included', () => {
    const onChoose = vi.fn();
    render(<ChoiceChips choices={QUALITIES} chosen={null} onChoose={onChoose} kind="setting" className="" />);
    expect(screen.getByRole('radio', { checked: true }).textContent).toBe('Otomatis');
    fireEvent.click(screen.getByRole('radio', { name: 'Otomatis' }));
    fireEvent.click(screen.getByRole('radio', { name: '480p' }));
    expect(onChoose.mock.calls).toEqual([[null], [480]]);
  });
});
