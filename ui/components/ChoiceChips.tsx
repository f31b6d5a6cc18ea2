import type { KeyboardEvent } from 'react';
import { radioTabStop, radioTarget } from './keys/radioKeys';

export interface Choice<T> {
  value: T;
  label: string;
}

interface ChoiceChipsProps<T> {
  choices: readonly Choice<T>[];
  chosen: T;
  onChoose: (value: T) => void;
  /** A setting is a radio group of checked chips; a view of the page, a group of pressed ones. */
  kind?: 'view' | 'setting';
  label?: string;
  labelledBy?: string;
  className: string;
}

/** One chip per choice, the chosen one marked; pressing a chip chooses it, also when it is chosen already. */
export function ChoiceChips<T>({
  choices,
  chosen,
  onChoose,
  kind = 'view',
  label,
  labelledBy,
  className,
}: ChoiceChipsProps<T>) {
  const setting = kind === 'setting';
  // A radio group is one Tab stop, its chosen chip; the arrow keys move the choice inside it.
  const tabStop = radioTabStop(choices.findIndex((choice) => choice.value === chosen));
  const moveChoice = (event: KeyboardEvent<HTMLDivElement>) => {
    const target = radioTarget(event, tabStop, choices.length) ?? -1;
    const choice = choices[target];
    if (!choice) return;
    event.preventDefault();
    onChoose(choice.value);
    event.currentTarget.querySelectorAll<HTMLElement>('[role="radio"]')[target]?.focus();
  };
  return (
    <div
      role={setting ? 'radiogroup' : 'group'}
      aria-label={label}
      aria-labelledby={labelledBy}
      className={className}
      onKeyDown={setting ? moveChoice : undefined}
    >
      {choices.map((choice, index) => (
        <button
          key={choice.label}
          type="button"
          className="chip"
          {...(setting
            ? { role: 'radio', 'aria-checked': choice.value === chosen, tabIndex: index === tabStop ? 0 : -1 }
            : { 'aria-pressed': choice.value === chosen })}
          onClick={() => onChoose(choice.value)}
        >
          {choice.label}
        </button>
      ))}
    </div>
  );
}
