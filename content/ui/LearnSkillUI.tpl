{
 "name": "LearnSkillUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080,
       "depth": -1
      }
     ]
    }
   ]
  },
  {
   "name": "PetLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 300,
     "height": 30
    }
   ],
   "position": [
    0,
    300,
    0
   ]
  },
  {
   "name": "DescLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 600,
     "height": 30
    }
   ],
   "position": [
    0,
    250,
    0
   ]
  },
  {
   "name": "LeanSkillWidget",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    0,
    140,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "CategorySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1",
       "width": 40,
       "height": 40
      }
     ],
     "position": [
      -130,
      40,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Petxy1",
         "width": 40,
         "height": 40
        }
       ],
       "position": [
        -70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -10,
      0
     ],
     "children": [
      {
       "name": "PowerLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      -90,
      -40,
      0
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 40,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      50,
      0
     ]
    }
   ]
  },
  {
   "name": "SkillWidget1",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    -170,
    -20,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "CategorySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1",
       "width": 40,
       "height": 40
      }
     ],
     "position": [
      -130,
      40,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Petxy1",
         "width": 40,
         "height": 40
        }
       ],
       "position": [
        -70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -10,
      0
     ],
     "children": [
      {
       "name": "PowerLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      -90,
      -40,
      0
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 40,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      50,
      0
     ]
    }
   ]
  },
  {
   "name": "SkillWidget2",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    170,
    -20,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "CategorySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1",
       "width": 40,
       "height": 40
      }
     ],
     "position": [
      -130,
      40,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Petxy1",
         "width": 40,
         "height": 40
        }
       ],
       "position": [
        -70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -10,
      0
     ],
     "children": [
      {
       "name": "PowerLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      -90,
      -40,
      0
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 40,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      50,
      0
     ]
    }
   ]
  },
  {
   "name": "SkillWidget3",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    -170,
    -180,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "CategorySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1",
       "width": 40,
       "height": 40
      }
     ],
     "position": [
      -130,
      40,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Petxy1",
         "width": 40,
         "height": 40
        }
       ],
       "position": [
        -70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -10,
      0
     ],
     "children": [
      {
       "name": "PowerLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      -90,
      -40,
      0
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 40,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      50,
      0
     ]
    }
   ]
  },
  {
   "name": "SkillWidget4",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    170,
    -180,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "CategorySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1",
       "width": 40,
       "height": 40
      }
     ],
     "position": [
      -130,
      40,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Petxy1",
         "width": 40,
         "height": 40
        }
       ],
       "position": [
        -70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -10,
      0
     ],
     "children": [
      {
       "name": "PowerLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      -90,
      -40,
      0
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 40,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      50,
      0
     ]
    }
   ]
  },
  {
   "name": "GiveButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 200,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    0,
    -300,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "SkillInfoContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "SkillNameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "SkillInfoLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 80
      }
     ],
     "position": [
      0,
      0,
      0
     ]
    }
   ]
  }
 ]
}
