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
  return (
    <div role={setting ? 'radiogroup' : 'group'} aria-label={label} aria-labelledby={labelledBy} className={className}>
      {choices.map((choice) => (
        <button
          key={choice.label}
          type="button"
          className="chip"
          {...(setting
            ? { role: 'radio', 'aria-checked': choice.value === chosen }
            : { 'aria-pressed': choice.value === chosen })}
          onClick={() => onChoose(choice.value)}
        >
          {choice.label}
        </button>
      ))}
    </div>
  );
}
