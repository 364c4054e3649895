{
 "name": "ConsortiaUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1400,
     "height": 860
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Guild",
     "width": 300,
     "height": 50
    }
   ],
   "position": [
    0,
    380,
    0
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    640,
    380,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 56
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "X",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "CreatePanel",
   "position": [
    -300,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Found a guild",
       "width": 400,
       "height": 40
      }
     ],
     "position": [
      0,
      80,
      0
     ]
    },
    {
     "name": "NameInput",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 340,
         "height": 46
        }
       ]
      }
     ]
    },
    {
     "name": "ConfirmButton",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Found",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "JoinPanel",
   "position": [
    300,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Join a guild by its id",
       "width": 400,
       "height": 40
      }
     ],
     "position": [
      0,
      80,
      0
     ]
    },
    {
     "name": "IdInput",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 340,
         "height": 46
        }
       ]
      }
     ]
    },
    {
     "name": "ConfirmButton",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Join",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "GuildPanel",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "Tabs",
     "position": [
      0,
      300,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 900,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "InfoTab",
       "position": [
        -300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Info",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "MembersTab",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Members",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ApplicationsTab",
       "position": [
        300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Applications",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ChatTab",
       "position": [
        -150,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Chat",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "SettingsTab",
       "position": [
        150,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Settings",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DonationTab",
       "position": [
        -450,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Donate",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ScienceTab",
       "position": [
        -150,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Science",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "RedPacketTab",
       "position": [
        150,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Red packets",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "StoreTab",
       "position": [
        450,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Store",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "PvpTeamTab",
       "position": [
        -450,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "PvP teams",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "BossTab",
       "position": [
        -150,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Boss",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "QuestTab",
       "position": [450, -180, 0],
       "components": [{"type": "UISprite", "width": 160, "height": 56}, {"type": "UICollider"}, {"type": "UIButton"}],
       "children": [{"name": "Label", "components": [{"type": "UILabel", "text": "Quests", "width": 150, "height": 40}]}]
      }
     ]
    },
    {
     "name": "InfoPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 400,
         "height": 40
        }
       ],
       "position": [
        0,
        180,
        0
       ]
      },
      {
       "name": "LevelLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        0,
        120,
        0
       ]
      },
      {
       "name": "IdLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        0,
        60,
        0
       ]
      },
      {
       "name": "CountLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        0,
        0,
        0
       ]
      },
      {
       "name": "DutyLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "position": [
        0,
        -60,
        0
       ]
      },
      {
       "name": "QuitButton",
       "position": [
        -120,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Leave",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DissolveButton",
       "position": [
        120,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Dissolve",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "BenefitsButton",
       "position": [
        360,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Benefits",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "MembersPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 400
        }
       ],
       "position": [
        0,
        80,
        0
       ]
      },
      {
       "name": "TargetInput",
       "position": [
        -300,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 360,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 340,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "DismissButton",
       "position": [
        -60,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Dismiss",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "PromoteButton",
       "position": [
        110,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Elder",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "WithdrawButton",
       "position": [
        280,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Member",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "HandOverButton",
       "position": [
        450,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Hand over",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "InviteButton",
       "position": [
        -60,
        -270,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Invite",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ApplicationsPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 400
        }
       ],
       "position": [
        0,
        80,
        0
       ]
      },
      {
       "name": "TargetInput",
       "position": [
        -300,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 360,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 340,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "AcceptButton",
       "position": [
        -60,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Accept",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "RejectButton",
       "position": [
        110,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Reject",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "RejectAllButton",
       "position": [
        280,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Reject all",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ChatPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 400
        }
       ],
       "position": [
        0,
        80,
        0
       ]
      },
      {
       "name": "Input",
       "position": [
        -100,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 700,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 680,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "SendButton",
       "position": [
        400,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Send",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "SettingsPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Settings",
         "width": 400,
         "height": 40
        }
       ],
       "position": [
        0,
        180,
        0
       ]
      },
      {
       "name": "DescribeInput",
       "position": [
        0,
        100,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 700,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 680,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "EnterLevelInput",
       "position": [
        -200,
        20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "OpenButton",
       "position": [
        50,
        20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Open",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ApplyButton",
       "position": [
        250,
        20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "By application",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "SaveButton",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Save",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "StyleInput",
       "position": [
        -200,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "StyleButton",
       "position": [
        50,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Style",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DonationPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "InfoLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 60
        }
       ],
       "position": [
        0,
        150,
        0
       ]
      },
      {
       "name": "BoxLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 60
        }
       ],
       "position": [
        0,
        80,
        0
       ]
      },
      {
       "name": "DonateButton",
       "position": [
        -300,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Donate gold",
           "width": 210,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DiamondButton",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Donate diamonds",
           "width": 210,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "BoxInput",
       "position": [
        -150,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "BoxButton",
       "position": [
        150,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Open box",
           "width": 210,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "SciencePanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 300
        }
       ],
       "position": [
        0,
        100,
        0
       ]
      },
      {
       "name": "TypeInput",
       "position": [
        -150,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "UpButton",
       "position": [
        150,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Level up",
           "width": 210,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RedPacketPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 300
        }
       ],
       "position": [
        0,
        100,
        0
       ]
      },
      {
       "name": "BlessingInput",
       "position": [
        -250,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 500,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 480,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "GiveButton",
       "position": [
        150,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Give",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "TakeButton",
       "position": [
        350,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Take",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PvpTeamPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 200
        }
       ],
       "position": [
        0,
        150,
        0
       ]
      },
      {
       "name": "TeamLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 200
        }
       ],
       "position": [
        0,
        -50,
        0
       ]
      },
      {
       "name": "TargetInput",
       "position": [
        -300,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 280,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "CreateButton",
       "position": [
        -100,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Create",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "InviteButton",
       "position": [
        80,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Invite",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "EnterButton",
       "position": [
        260,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Enter",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "AcceptButton",
       "position": [
        -100,
        -270,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Accept",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "LeaveButton",
       "position": [
        80,
        -270,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Leave",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DismissButton",
       "position": [
        260,
        -270,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Dismiss",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "GymRankButton",
       "position": [
        440,
        -270,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Gym ranking",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "SeasonLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 100
        }
       ],
       "position": [
        0,
        300,
        0
       ]
      },
      {
       "name": "SearchButton",
       "position": [
        -450,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Search",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "CancelSearchButton",
       "position": [
        -270,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Stop search",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "SeasonRankButton",
       "position": [
        -90,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Season ranking",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ReportButton",
       "position": [
        90,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Reports",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "SeasonBoxButton",
       "position": [
        270,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Season box",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "GymBoxButton",
       "position": [
        450,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Gym box",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "BossPanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "InfoLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 120
        }
       ],
       "position": [
        0,
        150,
        0
       ]
      },
      {
       "name": "RankLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 200
        }
       ],
       "position": [
        0,
        -50,
        0
       ]
      },
      {
       "name": "SummonButton",
       "position": [
        -100,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Summon",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "FightButton",
       "position": [
        80,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Fight",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "RankButton",
       "position": [
        260,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Ranking",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "CitiesButton",
       "position": [
        440,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Cities",
           "width": 150,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StorePanel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 700
      }
     ],
     "children": [
      {
       "name": "ListLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 900,
         "height": 300
        }
       ],
       "position": [
        0,
        100,
        0
       ]
      },
      {
       "name": "TargetInput",
       "position": [
        -150,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 46
          }
         ]
        }
       ]
      },
      {
       "name": "BuyButton",
       "position": [
        150,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 56
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Buy",
           "width": 210,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ListTab",
   "position": [
    -640,
    300,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 56
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Guilds",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ListPanel",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "SearchInput",
     "position": [
      -300,
      260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 340,
         "height": 46
        }
       ]
      }
     ]
    },
    {
     "name": "SearchButton",
     "position": [
      -20,
      260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Search",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "BackButton",
     "position": [
      200,
      260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Back",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 600,
       "height": 40
      }
     ],
     "position": [
      0,
      200,
      0
     ]
    },
    {
     "name": "ListLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 1000,
       "height": 360
      }
     ],
     "position": [
      0,
      0,
      0
     ]
    },
    {
     "name": "TargetInput",
     "position": [
      -300,
      -260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 340,
         "height": 46
        }
       ]
      }
     ]
    },
    {
     "name": "InfoButton",
     "position": [
      -20,
      -260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Information",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "GuildInfoPanel",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 600,
       "height": 40
      }
     ],
     "position": [
      0,
      200,
      0
     ]
    },
    {
     "name": "DetailLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 900,
       "height": 40
      }
     ],
     "position": [
      0,
      140,
      0
     ]
    },
    {
     "name": "DescribeLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 900,
       "height": 40
      }
     ],
     "position": [
      0,
      80,
      0
     ]
    },
    {
     "name": "MembersLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 900,
       "height": 200
      }
     ],
     "position": [
      0,
      -60,
      0
     ]
    },
    {
     "name": "JoinButton",
     "position": [
      -120,
      -260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Join",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      120,
      -260,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Close",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
